-- A chat panel over the right part of the screen, its lines mixing Chinese and Latin: a tagged
-- label whose link wraps onto a second line, with an underline and an inline coin, and a
-- rich-text line of styled pieces. A tap on either line of the link names the player in the
-- panel's status line; a tap beside it names nothing.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local ChatPanel = {}

local kPanel = Orrin.Color(0.08, 0.09, 0.14, 0.92)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kGold = Orrin.Color(0.98, 0.78, 0.3, 1)

local Node = Kit.Node

-- Pinned to the panel's top left, `y` units down.
local function Place(rect, y, width, height)
    rect.anchorMin = Orrin.Vector2(0, 1)
    rect.anchorMax = Orrin.Vector2(0, 1)
    rect.pivot = Orrin.Vector2(0, 1)
    rect:SetAnchoredPosition(20, -y)
    rect:SetSizeDelta(width, height)
end

local function CoinSprite()
    local size = 16
    local texture = Orrin.Texture2D(size, size, Orrin.TextureFormat.RGBA32, false)
    for y = 0, size - 1 do
        for x = 0, size - 1 do
            local dx, dy = x - 7.5, y - 7.5
            local inside = dx * dx + dy * dy <= 56
            texture:SetPixel(x, y, inside and kGold or Orrin.Color(0, 0, 0, 0))
        end
    end
    texture:Apply()
    return Orrin.Sprite.Create(texture, Orrin.Rect(0, 0, size, size), Orrin.Vector2(0.5, 0.5))
end

local function TextStyle(cache, name, size, color)
    local object, rect = Node(cache, name, Orrin.Vector2(10, 10))
    local label = object:AddComponent(UI.Text)
    label.fontSize = size
    label.color = color
    return { styleName = name, uiObject = rect, type = 1 }
end

function ChatPanel.Open(canvas)
    local chat = {}
    local panel, panelRect = Node(canvas, "Chat Panel")
    panel:AddComponent(UI.Image).color = kPanel
    panelRect.anchorMin = Orrin.Vector2(1, 1)
    panelRect.anchorMax = Orrin.Vector2(1, 1)
    panelRect.pivot = Orrin.Vector2(1, 1)
    panelRect:SetAnchoredPosition(-24, -24)
    panelRect:SetSizeDelta(420, 250)

    local statusObject, statusRect = Node(panel, "Status")
    Place(statusRect, 12, 380, 26)
    chat.status = statusObject:AddComponent(UI.Text)
    chat.status.fontSize = 18
    chat.status.color = Orrin.Color(0.62, 0.64, 0.72, 1)
    chat.status.text = "聊天 Chat — 点名字 tap a name"

    -- A tagged label: the link wraps, the underline and the coin follow it.
    local lineObject, lineRect = Node(panel, "Tagged Line")
    Place(lineRect, 46, 330, 96)
    local line = lineObject:AddComponent(Dorva.UIText)
    line.fontSize = 22
    line.color = kInk
    local coin = CoinSprite()
    line.onSpriteCreate = function(name) return coin end
    line.text = "<a=player:Li Lei><color=#7FC8FF>李雷 Li Lei, keeper of the northern gate</color></a>"
        .. " 送你 <u=#FFC84C>a long sword</u> <img=coin> x5"
    line.onLink:AddListener(function(parameter)
        chat.status.text = "链接 link: " .. parameter
        print("chat link:", parameter)
    end)
    chat.line = line

    -- A rich-text line: styled pieces in a row, wrapping at its width.
    local richObject, richRect = Node(panel, "Rich Line")
    Place(richRect, 160, 380, 0)
    local cache = Node(richObject, "Cache")
    cache:SetActive(false)
    local content = Node(richObject, "Content")
    local rich = richObject:AddComponent(Dorva.UIRichText)
    rich.cacheRectTransform = cache.transform
    rich.contentRectTransform = content.transform
    rich.styles = { TextStyle(cache, "default", 20, kInk), TextStyle(cache, "gold", 20, kGold) }
    rich.maxWidth = 380
    rich.text = "[gold=王五 Wang Wu]: 今晚 meet at the [gold=北门 north gate] after the raid"
    chat.rich = rich
    return chat
end

return ChatPanel
