-- A countdown run by a routine on the framework's host: it ticks once a second from 5 to the
-- launch. "Stop" ends the routine where it is, "Restart" starts a new one. Below, two answers
-- of the utility facade: the platform, and the digest of a text.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local RoutinesScreen = {}

local kPanel = Orrin.Color(0.09, 0.1, 0.16, 0.94)
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kDim = Orrin.Color(0.62, 0.64, 0.72, 1)

local function Node(parent, name, x, y, width, height)
    local object = Orrin.SceneObject(name)
    object.layer = parent.layer
    local rect = object:AddComponent(Orrin.RectTransform)
    rect:SetParent(parent.transform, false)
    rect:SetAnchoredPosition(x, y)
    rect:SetSizeDelta(width, height)
    return object, rect
end

local function Label(parent, text, x, y, width, height, size, color)
    local object = Node(parent, "Label", x, y, width, height)
    local label = object:AddComponent(UI.Text)
    label.text = text
    label.fontSize = size
    label.color = color
    label.alignment = Orrin.TextAnchor.MiddleCenter
    label.raycastTarget = false
    return label
end

local function Button(parent, text, x, y)
    local object = Node(parent, "Button", x, y, 180, 56)
    object:AddComponent(UI.Image).color = kAccent
    local button = object:AddComponent(UI.Button)
    Label(object, text, 0, 0, 180, 56, 24, Orrin.Color(0.1, 0.08, 0.06, 1))
    return button
end

function RoutinesScreen.Open()
    Kit.EventSystem()
    local screen = {}
    local root = Orrin.SceneObject("Routines Screen")
    root:AddComponent(Orrin.RectTransform)
    root:AddComponent(UI.Canvas).renderMode = Orrin.RenderMode.ScreenSpaceOverlay
    local scaler = root:AddComponent(UI.CanvasScaler)
    scaler.uiScaleMode = UI.CanvasScaler.ScaleMode.ScaleWithScreenSize
    scaler.referenceResolution = Orrin.Vector2(1280, 720)
    scaler.matchWidthOrHeight = 1
    root:AddComponent(UI.GraphicRaycaster)
    screen.root = root

    local panel = Node(root, "Panel", 0, 0, 560, 300)
    panel:AddComponent(UI.Image).color = kPanel
    Label(panel, "协程 Routines", 0, 115, 520, 44, 30, kInk)
    screen.count = Label(panel, "", 0, 40, 520, 90, 52, kAccent)
    screen.facts = Label(panel, string.format("%s · md5(Dorva) %s", Util.GetPlatform(),
        string.sub(Util.Md5Sum("Dorva"), 1, 12)), 0, -30, 520, 30, 18, kDim)
    screen.stop = Button(panel, "停止 Stop", -100, -95)
    screen.restart = Button(panel, "重来 Restart", 100, -95)

    local function Countdown()
        for n = 5, 1, -1 do
            screen.count.text = tostring(n)
            coroutine.yield(Orrin.WaitForSeconds(1))
        end
        screen.count.text = "发射 Launch!"
    end
    local function Start()
        DorvaHelper.StopCoroutine(screen.run)
        screen.run = DorvaHelper.StartCoroutine(Countdown)
    end
    screen.stop.onClick:AddListener(function()
        if screen.run and not screen.run.finished then
            DorvaHelper.StopCoroutine(screen.run)
            screen.count.text = "停在 Stopped at " .. screen.count.text
        end
    end)
    screen.restart.onClick:AddListener(Start)
    Start()

    function screen.Close()
        DorvaHelper.StopCoroutine(screen.run)
        Orrin.Object.Destroy(root)
    end
    return screen
end

return RoutinesScreen
