-- A tutorial over a list that keeps drifting: the guide mask's hole follows the stage button the
-- step points at. A tap beside the hole makes the darkness close in on it as a hint; the fifth
-- offers skipping the tutorial and the sixth skips it. A tap through the hole presses the real
-- button below and starts the next step, which points at the reward button.
--
-- `Open(onDone)` returns a handle with `Close()`; `onDone(handle)`, when given, is called once the
-- tutorial is done or skipped.
--
-- The mask comes from the template "UI/GuideMask", which also carries its click area; it looks
-- for its canvas on the scene object named "Canvas", and offers skipping through the global
-- table "AllMgr.GuideMgr", which this screen provides while it is open.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local TutorialScreen = {}

local kPanel = Orrin.Color(0.09, 0.1, 0.16, 0.96)
local kField = Orrin.Color(0.2, 0.22, 0.32, 1)
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kDark = Orrin.Color(0.1, 0.08, 0.06, 1)

local kStages = 8
local kTargetStage = 4
local kRowHeight = 72
-- The list drifts up and down by this much, this many seconds a round trip.
local kDrift = 80
local kDriftSeconds = 12

-- A child of `parent` centred `x`, `y` units from the parent's centre.
local function Place(parent, name, x, y, width, height)
    local object, rect = Kit.Node(parent, name, Orrin.Vector2(width, height))
    rect:SetAnchoredPosition(x, y)
    return object, rect
end

local function Box(parent, name, color, x, y, width, height)
    local object, rect = Place(parent, name, x, y, width, height)
    object:AddComponent(UI.Image).color = color
    return object, rect
end

local function Label(parent, name, text, size, color, x, y, width, height)
    return Kit.Label(Place(parent, name, x, y, width, height), text, size, color,
        Orrin.TextAnchor.MiddleCenter)
end

local function Button(parent, name, text, x, y, width, height, onClick)
    local object = Box(parent, name, kAccent, x, y, width, height)
    object:AddComponent(UI.Button).onClick:AddListener(onClick)
    Kit.Label(object, text, 24, kDark, Orrin.TextAnchor.MiddleCenter)
    return object
end

function TutorialScreen.Open(onDone)
    local screen = { step = 0, stages = {} }
    local root = Kit.Canvas("Canvas", 20)
    screen.root = root

    local backdrop, backRect = Kit.Node(root, "Backdrop")
    Kit.Stretch(backRect)
    backdrop:AddComponent(UI.Image).color = Orrin.Color(0.13, 0.15, 0.22, 1)
    screen.status = Label(root, "Status", "", 28, kInk, 0, 300, 1100, 60)
    screen.pressed = Label(root, "Pressed", "", 22, kAccent, 0, 250, 1100, 40)

    -- The list: a viewport that clips, and rows of stage buttons in a content that drifts.
    local list = Box(root, "Stage List", kPanel, -180, -30, 420, 480)
    list:AddComponent(UI.RectMask2D)
    local content, contentRect = Place(list, "Content", 0, 0, 420, kStages * kRowHeight)
    for i = 1, kStages do
        local y = (kStages + 1) / 2 * kRowHeight - i * kRowHeight + kRowHeight / 2
        local name = "Stage " .. i
        screen.stages[i] = Button(content, name, "关卡 " .. i .. " Stage " .. i, 0, y, 360, 56,
            function()
                screen.pressed.text = "关卡 " .. i .. " 开启 · Stage " .. i .. " opened"
                print("tutorial: " .. name .. " pressed")
            end)
    end
    local started = Orrin.Time.time
    screen.drift = function()
        local t = (Orrin.Time.time - started) / kDriftSeconds * 2 * math.pi
        contentRect:SetAnchoredPosition(0, kDrift * math.sin(t))
    end
    Dorva.Scheduler.Update(screen.drift)

    screen.reward = Button(root, "Collect", "领取 Collect", 330, -30, 220, 72, function()
        screen.pressed.text = "奖励已领取 · Reward collected"
        print("tutorial: reward collected")
    end)
    screen.reward.tag = "Guide"

    -- The mask over everything but the skip dialog.
    local template = Dorva.Assets.LoadAsset("UI/GuideMask", Orrin.SceneObject)
    local maskObject = Orrin.Object.Instantiate(template)
    maskObject.transform:SetParent(root.transform, false)
    screen.mask = maskObject:GetComponent(GuideMask)
    -- The step's instructions are read over the darkness; taps go through them.
    screen.status.transform.parent:SetAsLastSibling()
    screen.pressed.transform.parent:SetAsLastSibling()

    local dialog = Box(root, "Skip Dialog", kField, 0, 0, 520, 220)
    Label(dialog, "Question", "跳过新手引导? Skip the tutorial?", 26, kInk, 0, 50, 480, 60)
    Button(dialog, "Skip", "跳过 Skip", -120, -50, 200, 64, function()
        screen.mask:TargetClicked(false)
    end)
    Button(dialog, "Go On", "继续 Go on", 120, -50, 200, 64, function()
        dialog:SetActive(false)
    end)
    dialog:SetActive(false)
    screen.dialog = dialog

    AllMgr = AllMgr or {}
    AllMgr.GuideMgr = {
        ShowSkipGuideMsg = function(manager)
            dialog:SetActive(true)
            print("tutorial: skipping offered")
        end,
    }

    local function Finish(text)
        screen.step = 3
        screen.status.text = text
        dialog:SetActive(false)
        maskObject:SetActive(false)
        print("tutorial: " .. text)
        if onDone then
            onDone(screen)
        end
    end
    local function Skipped(ok)
        if not ok then
            Finish("已跳过引导 · Tutorial skipped")
            return true
        end
    end

    function screen.StepTwo()
        screen.step = 2
        screen.status.text = "第二步: 点 领取 · Step 2: tap Collect"
        screen.mask:SetTarget(screen.reward.transform, function(ok)
            if not Skipped(ok) then
                Finish("引导完成 · Tutorial done")
            end
        end)
    end

    function screen.StepOne()
        screen.step = 1
        local stage = screen.stages[kTargetStage]
        stage.tag = "Guide"
        screen.status.text = "第一步: 点 关卡 " .. kTargetStage .. " · Step 1: tap Stage "
            .. kTargetStage
        screen.mask:SetTarget(stage.transform, function(ok)
            if not Skipped(ok) then
                screen.StepTwo()
            end
        end)
    end
    screen.StepOne()

    function screen.Close()
        Dorva.Scheduler.Remove(screen.drift)
        if AllMgr then
            AllMgr.GuideMgr = nil
        end
        Orrin.Object.Destroy(root)
    end
    return screen
end

return TutorialScreen
