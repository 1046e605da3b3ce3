-- A small world: a square with a hero, a guard, a crate and three imps. The joystick in the
-- lower-left corner steers the hero; the main camera follows it on its orbit and eases round
-- behind it. A tap on the guard or the crate picks it (its name bar lights up and the camera
-- gives a thump); a tap on the skill button picks nothing and casts the hero's skill instead:
-- a burst of sparks that shakes the camera, sounds from where it bursts and ends after a second
-- and a half, handing its share of the effect budget back. The imps' auras fill that budget; from
-- the second cast on, once the skill's count is known, the skill comes first and switches two of
-- them off.
--
-- In a battle (`StartBattle`) the hero strikes every imp five times a second and an imp falls
-- every two seconds, another taking its place; the hit effects are pooled per imp and capped.
--
-- The hero's body casts a shadow on the ground: the game's layers "MajorPlayer" and "Shadow"
-- (14 and 15 in game.json) are the shadow's casters and its receivers.
--
-- The skill's sound is "Play_Skill" of the game's "World" bank; the screen starts the sound
-- manager when the game has not.
local UI = Orrin.UI

local SquareScreen = {}

-- Effect order types: the smaller, the more important in the budget.
local kPlayerOrder = 0
local kMonsterOrder = 9
local kBudget = 90
-- What a fresh effect manager starts with, given back when the screen closes.
local kHitDefaults = {playerPoolNumber = 10, totalPoolNumber = 20, checkTime = 0, lifeTime = 0}

local kMajorPlayerLayer = 14
local kShadowLayer = 15

local kFigures = {
    {name = "Hero", label = "英雄 Hero", size = {0.8, 1.8, 0.8}, color = {0.3, 0.6, 1}},
    {name = "Guard", label = "守卫 Guard", size = {0.9, 2, 0.9}, color = {0.4, 0.85, 0.35}},
    {name = "Crate", label = "木箱 Crate", size = {1.2, 1.2, 1.2}, color = {1, 0.55, 0.1}},
    {name = "Imp1", label = "小鬼 Imp", size = {0.8, 1.2, 0.8}, color = {0.7, 0.3, 0.8}},
    {name = "Imp2", label = "小鬼 Imp", size = {0.8, 1.2, 0.8}, color = {0.7, 0.3, 0.8}},
    {name = "Imp3", label = "小鬼 Imp", size = {0.8, 1.2, 0.8}, color = {0.7, 0.3, 0.8}},
}

local kBarColor = Orrin.Color(0.05, 0.06, 0.1, 0.75)
local kPickedColor = Orrin.Color(0.95, 0.7, 0.15, 0.9)

local function Lit(r, g, b)
    local material = Orrin.Material(Orrin.Shader.Find("Orrin/Lit"))
    material.color = Orrin.Color(r, g, b, 1)
    return material
end

local function Block(name, parent, size, material)
    local block = Orrin.SceneObject(name)
    block:AddComponent(Orrin.MeshFilter).sharedMesh =
        Orrin.Primitives.Create(Orrin.PrimitiveType.Cube)
    block:AddComponent(Orrin.MeshRenderer).sharedMaterial = material
    if parent then
        block.transform:SetParent(parent, false)
    end
    block.transform:SetLocalScale(size[1], size[2], size[3])
    return block
end

-- A name bar over a figure: a dark strip with the name on it.
local function Bar(parent, text)
    local bar = Orrin.SceneObject("Bar " .. text)
    local rect = bar:AddComponent(Orrin.RectTransform)
    rect:SetParent(parent.transform, false)
    rect:SetSizeDelta(150, 30)
    local back = bar:AddComponent(UI.Image)
    back.color = kBarColor
    back.raycastTarget = false
    local labelObject = Orrin.SceneObject("Name")
    local labelRect = labelObject:AddComponent(Orrin.RectTransform)
    labelRect:SetParent(rect, false)
    labelRect.anchorMin = Orrin.Vector2(0, 0)
    labelRect.anchorMax = Orrin.Vector2(1, 1)
    labelRect:SetSizeDelta(0, 0)
    local label = labelObject:AddComponent(UI.Text)
    label.text = text
    label.fontSize = 18
    label.color = Orrin.Color(0.95, 0.95, 0.97, 1)
    label.alignment = Orrin.TextAnchor.MiddleCenter
    label.raycastTarget = false
    return rect, back
end

local function Label(parent, text, size)
    local object = Orrin.SceneObject("Label")
    local rect = object:AddComponent(Orrin.RectTransform)
    rect:SetParent(parent.transform, false)
    rect.anchorMin = Orrin.Vector2(0, 0)
    rect.anchorMax = Orrin.Vector2(1, 1)
    rect:SetSizeDelta(0, 0)
    local label = object:AddComponent(UI.Text)
    label.text = text
    label.fontSize = size
    label.color = Orrin.Color(1, 1, 1, 1)
    label.alignment = Orrin.TextAnchor.MiddleCenter
    label.raycastTarget = false
    return label
end

function SquareScreen.Open()
    local screen = {picked = {}, casts = 0, figures = {}, bars = {}, auras = {}}
    -- While the screen is open its camera is the main one and its input module the one that
    -- runs: the camera and the event system that held those places go off until it closes.
    screen.displaced = {}
    for _, holder in ipairs({Orrin.Camera.main, Orrin.EventSystems.EventSystem.current}) do
        if holder and holder.sceneObject.activeSelf then
            holder.sceneObject:SetActive(false)
            screen.displaced[#screen.displaced + 1] = holder.sceneObject
        end
    end
    SoundMgr.Startup()
    SoundMgr.InitBanks(false)
    local square = ResMgr.InstantiatePrefab("World/Square")
    screen.square = square
    local function Part(path, root)
        return (root or square).transform:Find(path).sceneObject
    end

    -- The figures' bodies and the ground.
    for _, figure in ipairs(kFigures) do
        local owner = Part(figure.name)
        local size = figure.size
        local body = Block(figure.name .. "Body", owner.transform, size,
            Lit(figure.color[1], figure.color[2], figure.color[3]))
        body.transform:SetLocalPosition(0, size[2] / 2, 0)
        screen.figures[figure.name] = owner
        if figure.name == "Hero" then
            body.layer = kMajorPlayerLayer
        end
    end
    screen.hero = screen.figures.Hero
    local ground = Block("Ground", square.transform, {30, 0.2, 30}, Lit(0.45, 0.42, 0.38))
    ground.layer = kShadowLayer
    ground.transform.position = Orrin.Vector3(0, -0.1, 0)
    local sun = Orrin.SceneObject("Sun")
    sun.transform:SetParent(square.transform, false)
    sun:AddComponent(Orrin.Light).intensity = 0.85
    sun.transform.rotation = Orrin.Quaternion.Euler(40, 30, 0)

    -- An overlay canvas fills the screen only as a root of its scene; the UI camera maps screen
    -- pixels onto it, one unit a pixel, for the name bars.
    local canvas = Part("World Canvas")
    canvas.transform:SetParent(nil)
    screen.canvas = canvas
    local uiCamera = Part("UICamera"):GetComponent(Orrin.Camera)
    uiCamera.orthographicSize = Orrin.Screen.height / 2
    uiCamera.transform.position =
        Orrin.Vector3(Orrin.Screen.width / 2, Orrin.Screen.height / 2, -100)

    -- The camera: on its orbit behind the hero, the bloom drawn over the render screen.
    local eye = Part("Main Camera")
    local help = eye:GetComponent(CameraHelp)
    screen.help = help
    screen.shake = eye:GetComponent(ShakeCamera)
    help:SetCmPlayerParant(screen.hero.transform)
    help:InputZoomValue(7, 4)
    help:SetFollowFlag(true)
    help:SetShow(false, false, true, true, false)
    -- The hero's shadow, cast along the sun.
    help:InitProjectorShadow()
    help:SetLightObj(sun)

    -- Name bars that follow their figures.
    local bars = Part("Bars", canvas)
    help:SetUICamera(uiCamera)
    local barRects = {}
    for index, figure in ipairs(kFigures) do
        local rect, back = Bar(bars, figure.label)
        screen.bars[figure.name] = back
        barRects[figure.name] = rect
        help:AddFollowUI(rect, screen.figures[figure.name].transform, figure.size[2] + 0.6, index)
    end

    -- The joystick: dragging moves the hero along the camera's heading; a tap on a figure picks
    -- it.
    local joystick = Part("Joystick", canvas):GetComponent(PlayerJoystick)
    screen.joystick = joystick
    joystick.OnJoystickDrag = function(direction)
        local turn = Orrin.Quaternion.Euler(0, help:GetCurAngle(), 0)
        local move = turn * Orrin.Vector3(direction.x, 0, direction.y)
        local hero = screen.hero.transform
        hero.position = hero.position + move * (4 * Orrin.Time.deltaTime)
        hero.rotation = Orrin.Quaternion.LookRotation(move)
    end
    local thump = Orrin.AnimationCurve(Orrin.Keyframe(0, 0.15), Orrin.Keyframe(0.3, 0))
    local function Pick(go)
        print("Dorva sample: picked " .. go.name)
        screen.picked[#screen.picked + 1] = go.name
        for name, back in pairs(screen.bars) do
            back.color = name == go.name and kPickedColor or kBarColor
        end
    end
    joystick.OnTouch = function(go)
        Pick(go)
        screen.shake:AddShakeCurve(thump, 30, 6, go)
    end
    joystick.OnMultiTouch = function(list)
        for _, go in ipairs(list) do
            Pick(go)
        end
    end

    -- The effect budget, filled by the imps' auras.
    screen.budgetBefore = EffectMgr.GetInstance().m_curMaxNumbers
    EffectMgr.GetInstance():SetEffectMaxNumber(kBudget)
    for i = 1, 3 do
        local aura = ResMgr.InstantiatePrefab("Effect/Aura")
        aura.transform.position = screen.figures["Imp" .. i].transform.position
        EffectMgr.AddEffct(aura, kMonsterOrder, 3, nil, 0, true)
        screen.auras[i] = aura
    end

    -- The skill button.
    local skill = Part("Skill", canvas)
    Label(skill, "技能 Skill", 26)
    screen.skillSound = {is3d = "1", eventId = "Play_Skill"}
    function screen.Cast()
        local effect = screen.skill
        if not effect then
            effect = ResMgr.InstantiatePrefab("Effect/Skill")
            screen.skill = effect
        elseif effect.activeSelf then
            return  -- still bursting
        end
        local hero = screen.hero.transform
        effect.transform.position = hero.position + hero.forward * 1.2
        EffectMgr.AddEffct(effect, kPlayerOrder, 3, screen.skillSound, 0, true)
        screen.casts = screen.casts + 1
        print("Dorva sample: the skill is cast, budget " ..
            EffectMgr.GetInstance().m_curNumbers .. " of " .. kBudget)
    end
    skill:GetComponent(UI.Button).onClick:AddListener(screen.Cast)

    -- The battle.
    local barIndex = {}
    for index, figure in ipairs(kFigures) do
        barIndex[figure.name] = index
    end
    local bodies = {}
    for _, figure in ipairs(kFigures) do
        bodies[figure.name] = figure
    end
    EffectMgr.SetHurtEffectConfig({playerPoolNumber = 10, totalPoolNumber = 20, checkTime = 5,
                                   lifeTime = 8})
    local function Strike()
        local hits = {}
        for i = 1, 3 do
            local imp = screen.figures["Imp" .. i]
            hits[#hits + 1] = {path = "Effect/Hit", orderType = kPlayerOrder, lodLevel = 3,
                               number = 10, tr = imp.transform}
        end
        EffectMgr.ProAllHurtEffect(hits, hits)
    end
    local fallen = 0
    local function Fall()
        fallen = fallen + 1
        local name = "Imp" .. (fallen % 3 + 1)
        local old = screen.figures[name]
        local place = old.transform.position
        local layer = old.layer
        Orrin.Object.Destroy(old)
        -- A new imp from its own template, collider included, so that taps and the joystick's
        -- picks find it as they found the first.
        local imp = ResMgr.InstantiatePrefab("World/Imp")
        imp.name = name
        imp.layer = layer
        imp.transform:SetParent(square.transform, false)
        imp.transform.position = place
        local figure = bodies[name]
        local body = Block(name .. "Body", imp.transform, figure.size,
            Lit(figure.color[1], figure.color[2], figure.color[3]))
        body.transform:SetLocalPosition(0, figure.size[2] / 2, 0)
        screen.figures[name] = imp
        help:AddFollowUI(barRects[name], imp.transform, figure.size[2] + 0.6,
            barIndex[name])
        screen.fallen = fallen
    end
    function screen.StartBattle()
        if not screen.battle then
            screen.battle = {Dorva.Scheduler.Interval(Strike, 0.2),
                             Dorva.Scheduler.Interval(Fall, 2)}
        end
    end
    function screen.StopBattle()
        for _, task in ipairs(screen.battle or {}) do
            Dorva.Scheduler.Remove(task)
        end
        screen.battle = nil
    end

    function screen.Close()
        screen.StopBattle()
        help:ClearFollowUI()
        for _, aura in ipairs(screen.auras) do
            Orrin.Object.Destroy(aura)
        end
        if screen.skill then
            Orrin.Object.Destroy(screen.skill)
        end
        Orrin.Object.Destroy(canvas)
        local shadow = help:GetProjectorShadow()
        if shadow then
            Orrin.Object.Destroy(shadow.sceneObject)
        end
        Orrin.Object.Destroy(square)
        EffectMgr.GetInstance():SetEffectMaxNumber(screen.budgetBefore)
        EffectMgr.SetHurtEffectConfig(kHitDefaults)
        -- A holder may have gone while the square was open (a screen's event system that was
        -- on its way out when the square came).
        for _, object in ipairs(screen.displaced) do
            if not Util.IsGameObjectNull(object) then
                object:SetActive(true)
            end
        end
    end
    return screen
end

return SquareScreen
