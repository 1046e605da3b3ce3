-- The sample's tour: a small game shown a screen at a time, in the order a player meets them,
-- then the toolkit's own screens. A bar at the bottom right names the screen; its arrows, or the
-- Left and Right keys, step to the one before or after. A screen is a module whose `Open()`
-- builds it and returns a handle whose `Close()` takes it all away again.
local Kit = require("Sample.Kit")
local UI = Orrin.UI
local KeyCode = Orrin.KeyCode

local Tour = {}

-- The game, in the order a player meets it, then the toolkit's own screens.
Tour.screens = {
    {title = "登录 Log in", module = "Sample.LoginScreen"},
    {title = "服务器 Servers", module = "Sample.ServerScreen"},
    {title = "大厅 Lobby", module = "Sample.LobbyScreen"},
    {title = "背包 Bag", module = "Sample.BagScreen"},
    {title = "聊天 Chat", module = "Sample.ChatScreen"},
    {title = "商店 Shop", module = "Sample.ShopScreen"},
    {title = "引导 Tutorial", module = "Sample.TutorialScreen"},
    {title = "语言 Language", module = "Sample.LanguageScreen"},
    {title = "世界 World", module = "Sample.SquareScreen"},
    {title = "热更新 Hot update", module = "Sample.HotUpdateScreen"},
    {title = "控件 Controls", module = "Sample.ControlsScreen"},
    {title = "协程 Routines", module = "Sample.RoutinesScreen"},
    {title = "音效 Sounds", module = "Sample.SoundBoard"},
}

local kBar = Orrin.Color(0.05, 0.05, 0.08, 0.85)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)

local function Arrow(bar, text, x, onClick)
    local object, rect = Kit.Node(bar, x == 0 and "Back" or "Next", Orrin.Vector2(56, 40))
    rect.anchorMin = Orrin.Vector2(x, 0.5)
    rect.anchorMax = Orrin.Vector2(x, 0.5)
    rect:SetAnchoredPosition(x == 0 and 36 or -36, 0)
    object:AddComponent(UI.Image).color = Orrin.Color(1, 1, 1, 0.12)
    object:AddComponent(UI.Button).onClick:AddListener(onClick)
    Kit.Label(object, text, 30, kInk, Orrin.TextAnchor.MiddleCenter)
end

-- The bar sits on a canvas of its own, drawn over every screen.
local function Bar()
    local root = Kit.Canvas("Tour Bar", 100)
    local bar, rect = Kit.Node(root, "Bar", Orrin.Vector2(460, 48))
    rect.anchorMin = Orrin.Vector2(1, 0)
    rect.anchorMax = Orrin.Vector2(1, 0)
    rect.pivot = Orrin.Vector2(1, 0)
    rect:SetAnchoredPosition(-24, 24)
    bar:AddComponent(UI.Image).color = kBar
    Arrow(bar, "‹", 0, function() Tour.Step(-1) end)
    Arrow(bar, "›", 1, function() Tour.Step(1) end)
    return Kit.Label(bar, "", 24, kInk, Orrin.TextAnchor.MiddleCenter)
end

-- Opens screen `index` (wrapping around), closing the one that was open.
function Tour.Show(index)
    local count = #Tour.screens
    index = (index - 1) % count + 1
    -- Let go of the open screen first: a screen whose closing fails is not closed again.
    local open = Tour.current
    Tour.current = nil
    if open then
        open.Close()
    end
    local screen = Tour.screens[index]
    Tour.index = index
    Tour.title.text = string.format("%d/%d  %s", index, count, screen.title)
    print("Dorva sample: the tour shows " .. screen.title .. " at frame " .. Orrin.Time.frameCount)
    -- A screen that cannot open (its templates are not packed) leaves only the bar.
    Tour.current = require(screen.module).Open()
end

function Tour.Step(by)
    Tour.Show(Tour.index + by)
end

function Tour.Start()
    Tour.title = Bar()
    Tour.Show(1)
    Dorva.Scheduler.Update(function()
        if Orrin.Input.GetKeyDown(KeyCode.RightArrow) then
            Tour.Step(1)
        elseif Orrin.Input.GetKeyDown(KeyCode.LeftArrow) then
            Tour.Step(-1)
        end
    end)
end

return Tour
