-- An item's tooltip: a tagged name line (coloured, underlined) over a rich-text body of icons
-- and styled words that wraps at the panel's width and is cut at two lines with an ellipsis.
-- The item's name in the body is a clickable piece: a tap on it names the item in the status
-- line, a tap beside it does nothing.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local ItemTooltip = {}

local kPanel = Orrin.Color(0.1, 0.08, 0.12, 0.94)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kGold = Orrin.Color(0.98, 0.78, 0.3, 1)
local kLink = Orrin.Color(0.5, 0.78, 1, 1)
local kDim = Orrin.Color(0.62, 0.64, 0.72, 1)

-- Pinned to the panel's top left, `y` units down.
local function Place(rect, y, width, height)
    rect.anchorMin = Orrin.Vector2(0, 1)
    rect.anchorMax = Orrin.Vector2(0, 1)
    rect.pivot = Orrin.Vector2(0, 1)
    rect:SetAnchoredPosition(16, -y)
    rect:SetSizeDelta(width, height)
end

-- A small icon drawn at run time: `inside(dx, dy)` says which pixels take the colour.
local function IconSprite(color, inside)
    local size = 20
    local texture = Orrin.Texture2D(size, size, Orrin.TextureFormat.RGBA32, false)
    for y = 0, size - 1 do
        for x = 0, size - 1 do
            local lit = inside(x - 9.5, y - 9.5)
            texture:SetPixel(x, y, lit and color or Orrin.Color(0, 0, 0, 0))
        end
    end
    texture:Apply()
    return Orrin.Sprite.Create(texture, Orrin.Rect(0, 0, size, size), Orrin.Vector2(0.5, 0.5))
end

local function TextStyle(cache, name, size, color)
    local object, rect = Kit.Node(cache, name, Orrin.Vector2(10, 10))
    local label = object:AddComponent(UI.Text)
    label.fontSize = size
    label.color = color
    label.raycastTarget = false
    return {styleName = name, uiObject = rect, type = 1}
end

local function IconStyle(cache, name, sprite)
    local object, rect = Kit.Node(cache, name, Orrin.Vector2(22, 22))
    local image = object:AddComponent(UI.Image)
    image.sprite = sprite
    image.raycastTarget = false
    return {styleName = name, uiObject = rect, type = 2}
end

function ItemTooltip.Open()
    local tip = {clicks = 0}
    local root = Kit.Canvas("Item Tooltip")
    tip.root = root

    local panel, panelRect = Kit.Node(root, "Tooltip")
    panel:AddComponent(UI.Image).color = kPanel
    panelRect:SetAnchoredPosition(0, 40)
    panelRect:SetSizeDelta(420, 150)

    -- The name line: a tagged label, its rarity underlined.
    local nameObject, nameRect = Kit.Node(panel, "Name")
    Place(nameRect, 10, 388, 30)
    tip.name = nameObject:AddComponent(Dorva.UIText)
    tip.name.fontSize = 20
    tip.name.color = kInk
    tip.name.raycastTarget = false
    tip.name.text = "<color=#FFC84C>北门之剑 North Gate</color>  <u=#7FC8FF>传说 Legendary</u>"

    -- The body: icons and styled words, two lines at most, the rest cut with "...".
    local bodyObject, bodyRect = Kit.Node(panel, "Body")
    Place(bodyRect, 46, 388, 0)
    local cache = Kit.Node(bodyObject, "Cache")
    cache:SetActive(false)
    local content = Kit.Node(bodyObject, "Content")
    local rich = bodyObject:AddComponent(Dorva.UIRichText)
    rich.cacheRectTransform = cache.transform
    rich.contentRectTransform = content.transform
    local sword = IconSprite(Orrin.Color(0.8, 0.85, 0.95, 1), function(dx, dy)
        return math.abs(dx - dy) < 2.2 or math.abs(dx + dy) < 1.5 and dx < -3
    end)
    local gem = IconSprite(Orrin.Color(0.45, 0.9, 0.6, 1), function(dx, dy)
        return math.abs(dx) + math.abs(dy) < 8
    end)
    rich.styles = {
        TextStyle(cache, "default", 19, kInk),
        TextStyle(cache, "gold", 19, kGold),
        TextStyle(cache, "item", 19, kLink),
        IconStyle(cache, "sword", sword),
        IconStyle(cache, "gem", gem),
    }
    rich.maxWidth = 388
    rich.maxLine = 2
    rich.ellipsis = true
    rich.verticalSpacing = 4
    rich:AddClickListener("item", function()
        tip.clicks = tip.clicks + 1
        tip.status.text = "物品 item: 北门之剑"
        print("Dorva sample: the tooltip's item was tapped")
    end)
    rich.text = "[sword][gem][gem] [item=北门之剑] 攻击 Attack [gold=+25] 暴击 Crit [gold=+8%]"
        .. " 镶嵌 two sockets of northern frost, once carried by the keeper of the gate"
    tip.rich = rich

    local statusObject, statusRect = Kit.Node(panel, "Status")
    Place(statusRect, 112, 388, 26)
    tip.status = statusObject:AddComponent(UI.Text)
    tip.status.fontSize = 17
    tip.status.color = kDim
    tip.status.raycastTarget = false
    tip.status.text = "点物品名 tap the item's name"

    function tip.Close()
        Orrin.Object.Destroy(root)
    end
    return tip
end

return ItemTooltip
