-- What every screen of the sample builds from: rectangles under a parent, and a canvas over the
-- whole screen that scales with it.
local UI = Orrin.UI

local Kit = {}

-- A child rectangle of `parent` on its layer, `size` (a vector, or nil) wide and high.
function Kit.Node(parent, name, size)
    local object = Orrin.SceneObject(name)
    object.layer = parent.layer
    local rect = object:AddComponent(Orrin.RectTransform)
    rect:SetParent(parent.transform, false)
    if size then
        rect:SetSizeDelta(size.x, size.y)
    end
    return object, rect
end

-- Fills the parent, `inset` units in from each side.
function Kit.Stretch(rect, inset)
    inset = inset or 0
    rect.anchorMin = Orrin.Vector2(0, 0)
    rect.anchorMax = Orrin.Vector2(1, 1)
    rect.offsetMin = Orrin.Vector2(inset, inset)
    rect.offsetMax = Orrin.Vector2(-inset, -inset)
end

-- The event system that controls need, made once: a screen that finds one uses it.
function Kit.EventSystem()
    if not Orrin.EventSystems.EventSystem.current then
        local events = Orrin.SceneObject("EventSystem")
        events:AddComponent(Orrin.EventSystems.EventSystem)
        events:AddComponent(Orrin.EventSystems.StandaloneInputModule)
    end
end

-- A screen-space canvas laid out for 1280 by 720 and scaled by the screen's height, drawn over
-- canvases of a lower `order`, with the event system that its controls need.
function Kit.Canvas(name, order)
    Kit.EventSystem()
    local root = Orrin.SceneObject(name)
    root:AddComponent(Orrin.RectTransform)
    local canvas = root:AddComponent(UI.Canvas)
    canvas.renderMode = Orrin.RenderMode.ScreenSpaceOverlay
    canvas.sortingOrder = order or 0
    local scaler = root:AddComponent(UI.CanvasScaler)
    scaler.uiScaleMode = UI.CanvasScaler.ScaleMode.ScaleWithScreenSize
    scaler.referenceResolution = Orrin.Vector2(1280, 720)
    scaler.matchWidthOrHeight = 1
    root:AddComponent(UI.GraphicRaycaster)
    return root
end

-- A label filling `parent`, that lets taps through to what is below.
function Kit.Label(parent, text, size, color, alignment)
    local object, rect = Kit.Node(parent, "Label")
    Kit.Stretch(rect)
    local label = object:AddComponent(UI.Text)
    label.text = text
    label.fontSize = size or 22
    label.color = color or Orrin.Color(0.94, 0.94, 0.96, 1)
    label.alignment = alignment or Orrin.TextAnchor.MiddleLeft
    label.raycastTarget = false
    return label
end

return Kit
