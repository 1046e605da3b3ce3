-- The log-in screen: the game's name over one button that asks the SDK to log the player in.
-- The answer comes later, as a message from the SDK; the status line names the player once it
-- has, or the reason the log-in failed.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local LoginScreen = {}

local kBack = Orrin.Color(0.07, 0.08, 0.13, 1)
local kPanel = Orrin.Color(0.09, 0.1, 0.16, 0.94)
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kDim = Orrin.Color(0.62, 0.64, 0.72, 1)
local kDark = Orrin.Color(0.1, 0.08, 0.06, 1)

-- A child of `parent` centred `y` units above the parent's centre.
local function Place(parent, name, y, width, height)
    local object, rect = Kit.Node(parent, name, Orrin.Vector2(width, height))
    rect:SetAnchoredPosition(0, y)
    return object
end

local function Show(screen)
    local account = SDKManager.account
    if account.user then
        screen.status.text = "欢迎 Welcome, " .. account.user .. " (" .. account.userId .. ")"
    elseif account.error then
        screen.status.text = "登录失败 Log-in failed: " .. account.error
    else
        screen.status.text = "点登录 Tap to log in"
    end
end

function LoginScreen.Open()
    local screen = {}
    local root = Kit.Canvas("Login Screen")
    local back, backRect = Kit.Node(root, "Back")
    Kit.Stretch(backRect)
    back:AddComponent(UI.Image).color = kBack

    local panel = Place(root, "Panel", 0, 560, 320)
    panel:AddComponent(UI.Image).color = kPanel
    Kit.Label(Place(panel, "Title", 105, 520, 60), "北门商队", 44, kAccent,
        Orrin.TextAnchor.MiddleCenter)
    Kit.Label(Place(panel, "Subtitle", 55, 520, 36), "North Gate Caravan", 24, kInk,
        Orrin.TextAnchor.MiddleCenter)

    local button = Place(panel, "Log In", -30, 280, 64)
    button:AddComponent(UI.Image).color = kAccent
    Kit.Label(button, "登录 Log in", 28, kDark, Orrin.TextAnchor.MiddleCenter)
    button:AddComponent(UI.Button).onClick:AddListener(function()
        print("Dorva sample: logging in")
        screen.status.text = "登录中… Logging in…"
        Dorva.External.DorvaSDK.Login(nil, nil)
    end)
    screen.status = Kit.Label(Place(panel, "Status", -110, 520, 36), "", 20, kDim,
        Orrin.TextAnchor.MiddleCenter)
    Show(screen)
    SDKManager.onChange = function() Show(screen) end

    function screen.Close()
        SDKManager.onChange = nil
        Orrin.Object.Destroy(root)
    end
    return screen
end

return LoginScreen
