-- A screen with one of every control, laid out by layout groups on a canvas that scales with
-- the screen, its texts mixing Chinese and Latin. `Open()` builds it and returns a table of its
-- parts; every control reports what it did in the status line at the top.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local ControlsScreen = {}

local kPanel = Orrin.Color(0.09, 0.1, 0.16, 0.94)
local kField = Orrin.Color(0.2, 0.22, 0.32, 1)
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kDim = Orrin.Color(0.62, 0.64, 0.72, 1)

local Node = Kit.Node
local Stretch = Kit.Stretch

local function Label(parent, text, size, color, alignment)
    return Kit.Label(parent, text, size, color or kInk, alignment)
end

local function Box(parent, name, color, size)
    local object, rect = Node(parent, name, size)
    local image = object:AddComponent(UI.Image)
    image.color = color
    return object, rect, image
end

-- A row of the panel: a fixed height, its children side by side.
local function Row(parent, name, height, spacing)
    local object = Node(parent, name)
    local element = object:AddComponent(UI.LayoutElement)
    element.preferredHeight = height
    element.flexibleHeight = 0
    local row = object:AddComponent(UI.HorizontalLayoutGroup)
    row.spacing = spacing or 16
    row.childForceExpandWidth = false
    row.childAlignment = Orrin.TextAnchor.MiddleLeft
    return object
end

local function Fixed(object, width)
    object:AddComponent(UI.LayoutElement).preferredWidth = width
    return object
end

local function Button(parent, text, width)
    local object = Fixed(Box(parent, "Button", kAccent), width)
    local button = object:AddComponent(UI.Button)
    Label(object, text, 24, Orrin.Color(0.1, 0.08, 0.06, 1), Orrin.TextAnchor.MiddleCenter)
    return button
end

local function Toggle(parent, text, group, width)
    local object = Fixed(Node(parent, "Toggle"), width)
    local toggle = object:AddComponent(UI.Toggle)
    local box, boxRect, boxImage = Box(object, "Box", kField, Orrin.Vector2(30, 30))
    boxRect.anchorMin = Orrin.Vector2(0, 0.5)
    boxRect.anchorMax = Orrin.Vector2(0, 0.5)
    boxRect.pivot = Orrin.Vector2(0, 0.5)
    local _, checkRect, check = Box(box, "Check", kAccent)
    Stretch(checkRect, 6)
    toggle.targetGraphic = boxImage
    toggle.graphic = check
    toggle.group = group
    local label = Label(object, text, 22)
    label.rectTransform.offsetMin = Orrin.Vector2(40, 0)
    label.raycastTarget = true  -- a tap on the words flips it too
    return toggle
end

-- A bar with a fill that follows the value and a knob at it.
local function Slider(parent, width)
    local object = Fixed(Node(parent, "Slider"), width)
    local slider = object:AddComponent(UI.Slider)
    local _, trackRect = Box(object, "Track", kField)
    Stretch(trackRect)
    trackRect.offsetMin = Orrin.Vector2(0, 14)
    trackRect.offsetMax = Orrin.Vector2(0, -14)
    local fillArea, fillAreaRect = Node(object, "Fill Area")
    Stretch(fillAreaRect)
    fillAreaRect.offsetMin = Orrin.Vector2(0, 14)
    fillAreaRect.offsetMax = Orrin.Vector2(0, -14)
    local _, fillRect = Box(fillArea, "Fill", kAccent)
    fillRect:SetSizeDelta(0, 0)
    local handleArea, handleAreaRect = Node(object, "Handle Area")
    Stretch(handleAreaRect)
    handleAreaRect.offsetMin = Orrin.Vector2(12, 0)
    handleAreaRect.offsetMax = Orrin.Vector2(-12, 0)
    local _, handleRect, handle = Box(handleArea, "Handle", kInk, Orrin.Vector2(24, 0))
    slider.fillRect = fillRect
    slider.handleRect = handleRect
    slider.targetGraphic = handle
    return slider
end

local function Dropdown(parent, options, width)
    local object = Fixed(Box(parent, "Dropdown", kField), width)
    local dropdown = object:AddComponent(UI.Dropdown)
    dropdown.captionText = Label(object, "", 22)
    dropdown.captionText.rectTransform.offsetMin = Orrin.Vector2(14, 0)
    -- The list copies this template below the box, one item per option.
    local template, templateRect = Box(object, "Template", kField)
    templateRect.anchorMin = Orrin.Vector2(0, 0)
    templateRect.anchorMax = Orrin.Vector2(1, 0)
    templateRect.pivot = Orrin.Vector2(0.5, 1)
    templateRect:SetSizeDelta(0, 44 * #options)
    local item, itemRect = Node(template, "Item")
    itemRect.anchorMin = Orrin.Vector2(0, 1)
    itemRect.anchorMax = Orrin.Vector2(1, 1)
    itemRect.pivot = Orrin.Vector2(0.5, 1)
    itemRect:SetSizeDelta(0, 44)
    local itemToggle = item:AddComponent(UI.Toggle)
    local _, backRect, back = Box(item, "Item Background", kField)
    Stretch(backRect)
    itemToggle.targetGraphic = back
    local _, markRect, mark = Box(item, "Item Checkmark", kAccent)
    markRect.anchorMin = Orrin.Vector2(0, 0)
    markRect.anchorMax = Orrin.Vector2(0, 1)
    markRect.pivot = Orrin.Vector2(0, 0.5)
    markRect:SetSizeDelta(6, -12)
    markRect:SetAnchoredPosition(4, 0)
    itemToggle.graphic = mark
    local itemLabel = Label(item, "", 22)
    itemLabel.rectTransform.offsetMin = Orrin.Vector2(14, 0)
    template:SetActive(false)
    dropdown.template = templateRect
    dropdown.itemText = itemLabel
    dropdown:AddOptions(options)
    return dropdown
end

local function InputField(parent, hint, width)
    local object = Fixed(Box(parent, "InputField", kField), width)
    local field = object:AddComponent(UI.InputField)
    local text = Label(object, "", 22)
    text.rectTransform.offsetMin = Orrin.Vector2(14, 0)
    text.supportRichText = false
    local placeholder = Label(object, hint, 22, kDim)
    placeholder.rectTransform.offsetMin = Orrin.Vector2(14, 0)
    placeholder.fontStyle = Orrin.FontStyle.Italic
    field.textComponent = text
    field.placeholder = placeholder
    field.characterLimit = 16
    field.caretColor = kInk
    return field
end

-- A list in a clipped view that drags and scrolls, with a scrollbar beside it.
local function ScrollList(parent, entries)
    local object = Node(parent, "Scroll View")
    object:AddComponent(UI.LayoutElement).flexibleHeight = 1
    local _, viewRect = Box(object, "Viewport", kField)
    Stretch(viewRect)
    viewRect.sceneObject:AddComponent(UI.RectMask2D)
    local content, contentRect = Node(viewRect.sceneObject, "Content")
    contentRect.anchorMin = Orrin.Vector2(0, 1)
    contentRect.anchorMax = Orrin.Vector2(1, 1)
    contentRect.pivot = Orrin.Vector2(0.5, 1)
    contentRect:SetSizeDelta(0, 0)
    local column = content:AddComponent(UI.VerticalLayoutGroup)
    column.padding = UI.RectOffset(14, 14, 10, 10)
    column.spacing = 6
    column.childForceExpandHeight = false
    content:AddComponent(UI.ContentSizeFitter).verticalFit = UI.ContentSizeFitter.FitMode.PreferredSize
    for i, entry in ipairs(entries) do
        local line = Label(content, entry, 21, i % 2 == 0 and kInk or kDim)
        line.horizontalOverflow = Orrin.HorizontalWrapMode.Wrap
    end
    local bar, barRect = Box(object, "Scrollbar", Orrin.Color(0.14, 0.15, 0.22, 1))
    barRect.anchorMin = Orrin.Vector2(1, 0)
    barRect.anchorMax = Orrin.Vector2(1, 1)
    barRect.pivot = Orrin.Vector2(1, 0.5)
    barRect:SetSizeDelta(20, 0)
    local scrollbar = bar:AddComponent(UI.Scrollbar)
    scrollbar.direction = UI.Scrollbar.Direction.BottomToTop
    local slide, slideRect = Node(bar, "Sliding Area")
    Stretch(slideRect)
    local _, handleRect, handle = Box(slide, "Handle", kAccent)
    handleRect:SetSizeDelta(0, 0)
    scrollbar.handleRect = handleRect
    scrollbar.targetGraphic = handle
    local scroll = object:AddComponent(UI.ScrollRect)
    scroll.content = contentRect
    scroll.viewport = viewRect
    scroll.horizontal = false
    scroll.movementType = UI.ScrollRect.MovementType.Clamped
    scroll.verticalScrollbar = scrollbar
    -- The bar shows only while the list is longer than the view, which then makes room for it.
    scroll.verticalScrollbarVisibility = UI.ScrollRect.ScrollbarVisibility.AutoHideAndExpandViewport
    scroll.verticalScrollbarSpacing = 6
    scroll.scrollSensitivity = 30
    return scroll, scrollbar
end

local function CheckerTexture()
    local texture = Orrin.Texture2D(8, 8, Orrin.TextureFormat.RGBA32, false)
    texture.filterMode = Orrin.FilterMode.Point
    for y = 0, 7 do
        for x = 0, 7 do
            local even = (x // 2 + y // 2) % 2 == 0
            texture:SetPixel(x, y, even and kAccent or Orrin.Color(0.3, 0.55, 0.95, 1))
        end
    end
    texture:Apply()
    return texture
end

function ControlsScreen.Open()
    local screen = {}
    local root = Kit.Canvas("Controls Screen")
    screen.root = root
    function screen.Close()
        Orrin.Object.Destroy(root)
    end

    -- The panel holds the left part of the screen whatever its shape; the scene shows beside it.
    local panel, panelRect = Box(root, "Panel", kPanel)
    panelRect.anchorMin = Orrin.Vector2(0, 0)
    panelRect.anchorMax = Orrin.Vector2(0, 1)
    panelRect.pivot = Orrin.Vector2(0, 0.5)
    panelRect:SetAnchoredPosition(24, 0)
    panelRect:SetSizeDelta(640, -48)
    local column = panel:AddComponent(UI.VerticalLayoutGroup)
    column.padding = UI.RectOffset(24, 24, 18, 24)
    column.spacing = 14
    column.childForceExpandHeight = false

    local titleRow = Row(panel, "Title", 48)
    local title = Label(titleRow, "Dorva 控件一览 · Every control", 32, kInk)
    Fixed(title.sceneObject, 592)
    local outline = title.sceneObject:AddComponent(UI.Outline)
    outline.effectColor = Orrin.Color(0, 0, 0, 0.6)
    screen.status = Label(Row(panel, "Status", 28), "点一下试试 — tap, drag, scroll, choose, type",
        20, kDim)
    Fixed(screen.status.sceneObject, 592)

    local actions = Row(panel, "Actions", 56)
    screen.button = Button(actions, "开始 Start", 200)
    local group = actions:AddComponent(UI.ToggleGroup)
    group.allowSwitchOff = false
    screen.easy = Toggle(actions, "简单 Easy", group, 170)
    screen.hard = Toggle(actions, "困难 Hard", group, 170)
    screen.easy.isOn = true

    local volume = Row(panel, "Volume", 44)
    Fixed(Label(volume, "音量 Volume", 22).sceneObject, 150)
    screen.slider = Slider(volume, 340)
    screen.sliderValue = Label(volume, "", 22, kAccent)
    Fixed(screen.sliderValue.sceneObject, 80)

    local choices = Row(panel, "Choices", 50)
    screen.dropdown = Dropdown(choices, {"简体中文", "English", "Français"}, 240)
    screen.input = InputField(choices, "名字 Your name…", 336)

    local pictures = Row(panel, "Pictures", 96)
    local dial = Fixed(Node(pictures, "Dial"), 96)
    local _, dialBackRect = Box(dial, "Back", kField)
    Stretch(dialBackRect)
    local _, dialRect, fill = Box(dial, "Fill", kAccent)
    Stretch(dialRect, 8)
    fill.type = UI.Image.Type.Filled
    fill.fillMethod = UI.Image.FillMethod.Radial360
    fill.fillOrigin = UI.Image.Origin360.Top
    screen.dial = fill
    local raw = Fixed(Node(pictures, "Checker"), 96)
    raw:AddComponent(UI.RawImage).texture = CheckerTexture()
    local tiles = Fixed(Node(pictures, "Tiles"), 368)
    local grid = tiles:AddComponent(UI.GridLayoutGroup)
    grid.cellSize = Orrin.Vector2(40, 40)
    grid.spacing = Orrin.Vector2(6, 6)
    grid.constraint = UI.GridLayoutGroup.Constraint.FixedRowCount
    grid.constraintCount = 2
    for i = 1, 14 do
        local hue = (i - 1) / 14
        Box(tiles, "Tile" .. i, Orrin.Color(0.3 + 0.6 * hue, 0.75 - 0.4 * hue, 0.95 - 0.5 * hue, 1))
    end

    local entries = {}
    for i = 1, 14 do
        entries[i] = string.format(
            "第 %d 项 · Item %d — 中文没有空格，也会在字与字之间换行；English wraps at spaces.", i, i)
    end
    screen.scroll, screen.scrollbar = ScrollList(panel, entries)

    local function Report(text)
        screen.status.text = text
    end
    screen.clicks = 0
    screen.button.onClick:AddListener(function()
        screen.clicks = screen.clicks + 1
        Report(string.format("开始 Start ×%d", screen.clicks))
    end)
    screen.hard.onValueChanged:AddListener(function(on)
        Report(on and "困难模式 Hard mode" or "简单模式 Easy mode")
    end)
    screen.slider.onValueChanged:AddListener(function(value)
        screen.sliderValue.text = string.format("%d%%", math.floor(value * 100 + 0.5))
        screen.dial.fillAmount = value
    end)
    screen.slider.value = 0.65
    screen.dropdown.onValueChanged:AddListener(function(index)
        Report("语言 Language: " .. screen.dropdown.options[index + 1].text)
    end)
    screen.input.onValueChanged:AddListener(function(text)
        Report("你好, " .. text)
    end)
    screen.scroll.onValueChanged:AddListener(function(position)
        screen.scrolled = position.y
    end)
    return screen
end

return ControlsScreen
