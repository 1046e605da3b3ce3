-- A shop on two canvases of its own camera. Tabs along the top are a cell group whose cells are
-- rendered by this script; the selected tab lists its goods. A "+" button counts up on a tap
-- and, held down, once every tenth of a second, and turns grey and stops at the limit; "−"
-- counts down and wakes it again. A message field refuses emoji and symbols. On the right a
-- showcase window lets sparkles fly through it: they show only inside the window, over the
-- lower canvas and under the upper one, whose "NEW" badge covers them. "Buy" pays through the
-- SDK's account road (SDKManager.Purchase), when the game has one.
--
-- `Open()` builds it and returns a handle with its parts and `Close()`.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local ShopScreen = {}

local kLayer = 5
local kLimit = 9
local kBack = Orrin.Color(0.07, 0.08, 0.13, 1)
local kPanel = Orrin.Color(0.13, 0.14, 0.22, 1)
local kTabIdle = Orrin.Color(0.22, 0.24, 0.36, 1)
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kDim = Orrin.Color(0.62, 0.64, 0.72, 1)
local kDark = Orrin.Color(0.1, 0.08, 0.06, 1)

local kTabs = {
    { title = "宝石 Gems", goods = "60 宝石 · 6 元    330 宝石 · 30 元    680 宝石 · 60 元" },
    { title = "金币 Gold", goods = "1,000 金币 · 10 宝石    12,000 金币 · 100 宝石" },
    { title = "礼包 Packs", goods = "新手礼包 Starter · 12 元    周卡 Weekly · 30 元" },
}

-- Pinned by its centre to the point (x, y) of its parent, measured from the top left.
local function Place(rect, x, y, width, height)
    rect.anchorMin = Orrin.Vector2(0, 1)
    rect.anchorMax = Orrin.Vector2(0, 1)
    rect.pivot = Orrin.Vector2(0.5, 0.5)
    rect:SetAnchoredPosition(x, -y)
    rect:SetSizeDelta(width, height)
end

local function Label(parent, text, size, color, alignment)
    return Kit.Label(parent, text, size, color, alignment or Orrin.TextAnchor.MiddleCenter)
end

local function Box(parent, name, color, x, y, width, height)
    local object, rect = Kit.Node(parent, name)
    Place(rect, x, y, width, height)
    local image = object:AddComponent(UI.Image)
    image.color = color
    return object, image
end

-- A canvas of the screen's own camera, on the layer that camera draws.
local function Canvas(name, camera, order)
    local root = Kit.Canvas(name, order)
    root.layer = kLayer
    local canvas = root:GetComponent(UI.Canvas)
    canvas.renderMode = Orrin.RenderMode.ScreenSpaceCamera
    canvas.worldCamera = camera
    canvas.planeDistance = 100
    return root
end

-- Cells of every group call one table; this screen's tabs answer to their renderer's name.
local function Renderers()
    UIGroupRendererMgr = UIGroupRendererMgr or {}
    local mgr = UIGroupRendererMgr
    mgr.renderers = mgr.renderers or {}
    if not mgr.SetRenderer then
        function mgr.SetRenderer(self, cell, data)
            local render = self.renderers[cell.rendererName]
            if render then
                render(cell, data)
            end
        end
    end
    return mgr.renderers
end

local function Tabs(shop, parent)
    local object, rect = Kit.Node(parent, "Tabs")
    Place(rect, 330, 40, 620, 56)
    object:SetActive(false)  -- the group takes its cells when it wakes
    local group = object:AddComponent(UIGroup)
    group.cellRender = "ShopTab"
    local cells = {}
    for i, tab in ipairs(kTabs) do
        local cell = Box(object, "Tab" .. i, kTabIdle, 100 + (i - 1) * 210, 28, 196, 52)
        cell:AddComponent(UI.Button)
        Label(cell, "", 24)
        cells[i] = cell
    end
    group.m_Cells = cells
    object:SetActive(true)

    Renderers().ShopTab = function(cell, tab)
        local image = cell.sceneObject:GetComponent(UI.Image)
        cell.sceneObject:GetComponentInChildren(UI.Text).text = tab.title
        cell.render = {
            onSelected = function()
                image.color = kAccent
                shop.goods.text = tab.goods
                shop.tab = tab.title
            end,
            onDeselected = function()
                image.color = kTabIdle
            end,
            release = function()
                image.color = kTabIdle
            end,
        }
    end
    group:AddDataList(kTabs)
    local first = group:GetCell(0)
    group:HandleClick(first, first.sceneObject)
    return group
end

local function Counter(shop, parent)
    shop.count = 1
    local function Show()
        shop.countLabel.text = tostring(shop.count)
    end
    local function Add(step)
        local count = math.max(1, math.min(kLimit, shop.count + step))
        if count == shop.count then
            return
        end
        shop.count = count
        Show()
        -- At the limit the button greys and takes no more taps; below it, it wakes again.
        UIGray.SetGray(shop.plus.sceneObject, count == kLimit)
    end

    local minus = Box(parent, "Minus", kTabIdle, 90, 280, 64, 64)
    shop.minus = minus:AddComponent(UIButton)
    Label(minus, "−", 36)
    local _, well = Box(parent, "Count", kBack, 180, 280, 100, 64)
    shop.countLabel = Label(well.sceneObject, "", 32, kAccent)
    local plus = Box(parent, "Plus", kAccent, 270, 280, 64, 64)
    shop.plus = plus:AddComponent(UIButton)
    Label(plus, "+", 36, kDark)
    Label(Box(parent, "Limit", kPanel, 420, 280, 200, 64), "最多 " .. kLimit .. " 件 · max", 20,
        kDim)

    -- "Buy" pays for the counted goods of the selected tab through the SDK.
    local buy = Box(parent, "Buy", kAccent, 600, 280, 130, 64)
    Label(buy, "购买 Buy", 24, kDark)
    buy:AddComponent(UI.Button).onClick:AddListener(function()
        if not SDKManager then
            shop.status.text = "没有账号 No account to pay with"
            return
        end
        shop.orders = (shop.orders or 0) + 1
        local order = "order-" .. shop.orders
        shop.status.text = "购买中… Buying " .. shop.count .. " × " .. shop.tab
        SDKManager.Purchase("goods_" .. shop.count, shop.tab, order, shop.count, function()
            shop.status.text = "已购买 Bought " .. shop.count .. " × " .. shop.tab
        end)
    end)

    shop.minus.OnClick = function() Add(-1) end
    shop.plus.OnClick = function() Add(1) end
    -- Held down: one more at the long press, then one every tenth of a second.
    shop.plus.OnLongPressInterval = function() Add(1) end
    Show()
end

local function Message(shop, parent)
    local object = Box(parent, "Message", kBack, 330, 380, 620, 56)
    local field = object:AddComponent(UI.InputField)
    local text = Label(object, "", 22, kInk, Orrin.TextAnchor.MiddleLeft)
    text.rectTransform.offsetMin = Orrin.Vector2(16, 0)
    text.supportRichText = false
    local hint = Label(object, "留言 Message (没有表情 no emoji)", 22, kDim, Orrin.TextAnchor.MiddleLeft)
    hint.rectTransform.offsetMin = Orrin.Vector2(16, 0)
    field.textComponent = text
    field.placeholder = hint
    field.characterLimit = 24
    field.caretColor = kInk
    -- Emoji and symbols never reach the text; other characters pass.
    object:AddComponent(InputValid)
    field.onValueChanged:AddListener(function(value)
        shop.status.text = "留言 Message: " .. value
    end)
    shop.message = field
end

-- A round, soft-edged spark.
local function SparkTexture()
    local size = 16
    local texture = Orrin.Texture2D(size, size, Orrin.TextureFormat.RGBA32, false)
    for y = 0, size - 1 do
        for x = 0, size - 1 do
            local dx, dy = x - 7.5, y - 7.5
            local alpha = math.max(0, math.min(1, (8 - math.sqrt(dx * dx + dy * dy)) / 2))
            texture:SetPixel(x, y, Orrin.Color(1, 1, 1, alpha))
        end
    end
    texture:Apply()
    return texture
end

local function Showcase(shop, lower, upper)
    local template = Dorva.Assets.LoadAsset("UI/ShopShowcase", Orrin.SceneObject)
    if not template then
        print("Dorva sample: no packed showcase template (scripts/run-sample.sh packs it)")
        return
    end
    local showcase = Orrin.Object.Instantiate(template)
    local rect = showcase:GetComponent(Orrin.RectTransform)
    rect:SetParent(lower.transform, false)
    rect.anchorMin = Orrin.Vector2(1, 0.5)
    rect.anchorMax = Orrin.Vector2(1, 0.5)
    rect:SetAnchoredPosition(-230, 20)
    shop.showcase = showcase
    showcase:GetComponentInChildren(Orrin.Renderer).sharedMaterial.mainTexture = SparkTexture()

    -- On the upper canvas, over the showcase's top-left corner: drawn over the sparkles.
    local badge, badgeRect = Kit.Node(upper, "Badge")
    badgeRect.anchorMin = Orrin.Vector2(1, 0.5)
    badgeRect.anchorMax = Orrin.Vector2(1, 0.5)
    badgeRect:SetAnchoredPosition(-380, 130)
    badgeRect:SetSizeDelta(120, 48)
    badge:AddComponent(UI.Image).color = Orrin.Color(0.85, 0.2, 0.3, 1)
    Label(badge, "新 NEW", 24)
    shop.badge = badge
end

function ShopScreen.Open()
    local shop = {}
    -- Far below the world, so that the scene's cameras never see the shop's sparkles.
    local eye = Orrin.SceneObject("Shop Camera")
    eye.transform.position = Orrin.Vector3(0, -10000, 0)
    local camera = eye:AddComponent(Orrin.Camera)
    camera.orthographic = true
    camera.orthographicSize = 360
    camera.clearFlags = Orrin.CameraClearFlags.Depth
    camera.cullingMask = 1 << kLayer
    camera.depth = 50
    shop.camera = camera

    local lower = Canvas("Shop", camera, 0)
    local upper = Canvas("Shop Overlay", camera, 2)
    shop.lower, shop.upper = lower, upper

    local back, backRect = Kit.Node(lower, "Back")
    Kit.Stretch(backRect)
    back:AddComponent(UI.Image).color = kBack
    local panel = Box(lower, "Panel", kPanel, 360, 255, 680, 450)
    shop.status = Label(Box(lower, "Status", kPanel, 360, 510, 680, 44), "商店 Shop", 20, kDim)

    local _, goods = Box(panel, "Goods", kBack, 340, 150, 640, 120)
    shop.goods = Label(goods.sceneObject, "", 22)
    shop.tabs = Tabs(shop, panel)
    Counter(shop, panel)
    Message(shop, panel)
    Showcase(shop, lower, upper)

    function shop.Close()
        Renderers().ShopTab = nil
        for _, object in ipairs({ upper, lower, eye }) do
            Orrin.Object.Destroy(object)
        end
    end
    return shop
end

return ShopScreen
