-- The server list: one row for each server the SDK listed after the log-in. A tap on a row
-- chooses it; the SDK sets the server up and the status line says when the player may enter.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local ServerScreen = {}

local kBack = Orrin.Color(0.07, 0.08, 0.13, 1)
local kPanel = Orrin.Color(0.09, 0.1, 0.16, 0.94)
local kRow = Orrin.Color(0.2, 0.22, 0.32, 1)
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kDim = Orrin.Color(0.62, 0.64, 0.72, 1)
local kDark = Orrin.Color(0.1, 0.08, 0.06, 1)

local kRowHeight = 64

-- A child of `parent` pinned by its top edge `y` units below the parent's top.
local function Row(parent, name, y, width, height)
    local object, rect = Kit.Node(parent, name, Orrin.Vector2(width, height))
    rect.anchorMin = Orrin.Vector2(0.5, 1)
    rect.anchorMax = Orrin.Vector2(0.5, 1)
    rect.pivot = Orrin.Vector2(0.5, 1)
    rect:SetAnchoredPosition(0, -y)
    return object
end

local function Status()
    local account = SDKManager.account
    if account.entered then
        return "已进入 " .. account.entered .. " · Ready on " .. account.entered
    elseif account.choosing then
        return "连接中… Setting up " .. account.choosing
    elseif #account.servers > 0 then
        return "选一个服务器 Choose a server"
    end
    return "先登录 Log in first"
end

-- Rows are made once the list is there, and lit for the server chosen.
local function Show(screen)
    local account = SDKManager.account
    if #screen.rows == 0 then
        for i, server in ipairs(account.servers) do
            local row = Row(screen.panel, server.name, 90 + (i - 1) * (kRowHeight + 12), 440,
                kRowHeight)
            local image = row:AddComponent(UI.Image)
            local label = Kit.Label(row, server.name, 26, kInk, Orrin.TextAnchor.MiddleCenter)
            row:AddComponent(UI.Button).onClick:AddListener(function()
                SDKManager.Choose(server)
            end)
            screen.rows[i] = {server = server, image = image, label = label}
        end
    end
    for _, row in ipairs(screen.rows) do
        local lit = row.server.name == (account.entered or account.choosing)
        row.image.color = lit and kAccent or kRow
        row.label.color = lit and kDark or kInk
    end
    screen.status.text = Status()
end

function ServerScreen.Open()
    local screen = {rows = {}}
    local root = Kit.Canvas("Server Screen")
    local back, backRect = Kit.Node(root, "Back")
    Kit.Stretch(backRect)
    back:AddComponent(UI.Image).color = kBack

    local panel = Kit.Node(root, "Panel", Orrin.Vector2(520, 330))
    panel:AddComponent(UI.Image).color = kPanel
    screen.panel = panel
    Kit.Label(Row(panel, "Title", 16, 480, 56), "服务器 Servers", 32, kAccent,
        Orrin.TextAnchor.MiddleCenter)
    screen.status = Kit.Label(Row(panel, "Status", 270, 480, 40), "", 20, kDim,
        Orrin.TextAnchor.MiddleCenter)
    Show(screen)
    SDKManager.onChange = function() Show(screen) end

    function screen.Close()
        SDKManager.onChange = nil
        Orrin.Object.Destroy(root)
    end
    return screen
end

return ServerScreen
