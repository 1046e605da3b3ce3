-- A language switch with views open: a panel from a packed template whose title, text, banner
-- and font sizes follow the language, with three buttons that switch it and one that shows a
-- details line kept hidden until then. A switch refreshes the open texts and font sizes at once
-- and shows the banner of the new language; the hidden line catches up when it is shown, and
-- the choice is stored, so the next start opens in it.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local LanguageScreen = {}

local kBase = "Local/zh-CN.txt"
local kLanguages = {
    {caption = "中文简体", file = "Local/zh-CN.txt"},
    {caption = "中文繁体", file = "Local/zh-TW.txt"},
    {caption = "English", file = "Local/en.txt"},
}
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kDark = Orrin.Color(0.1, 0.08, 0.06, 1)

-- The persistent UI's canvas: the child "Canvas" of "DontDestroy", made when it is missing.
-- The text refresh after a language switch walks this canvas.
local function PersistentCanvas()
    local keep = Orrin.SceneObject.Find("DontDestroy")
    local found = keep and keep.transform:Find("Canvas")
    if found then
        return found.sceneObject, false
    end
    local canvas = Kit.Canvas("Canvas")
    if keep then
        canvas.transform:SetParent(keep.transform, false)
    end
    return canvas, true
end

local function Button(parent, caption, x, width, onClick)
    local object, rect = Kit.Node(parent, caption)
    rect.anchorMin = Orrin.Vector2(0, 0)
    rect.anchorMax = Orrin.Vector2(0, 0)
    rect.pivot = Orrin.Vector2(0, 0)
    rect:SetAnchoredPosition(x, 14)
    rect:SetSizeDelta(width, 40)
    object:AddComponent(UI.Image).color = kAccent
    local button = object:AddComponent(UI.Button)
    button.onClick:AddListener(onClick)
    Kit.Label(object, caption, 18, kDark, Orrin.TextAnchor.MiddleCenter)
    return button
end

-- Switches the language as the developer panel does: the new table at once, the choice stored,
-- the open texts and font sizes refreshed; the banner is shown again to take the new art.
function LanguageScreen.Switch(screen, file)
    Localization.language = file
    Orrin.Settings.SetString("Language", Localization.language)
    Orrin.Settings.Save()
    Util.RefreshAllText()
    screen.banner:SetActive(false)
    screen.banner:SetActive(true)
    screen.status = "language: " .. Localization.GetLangName()
    print("Dorva sample: " .. screen.status)
end

function LanguageScreen.Open()
    -- The stored choice of an earlier run, or the base language on a first run; the art reads
    -- the language, so it is loaded before the panel wakes.
    if Orrin.Settings.HasKey("Language") then
        Localization.language = Orrin.Settings.GetString("Language")
    else
        Localization.language = kBase
    end

    local screen = {}
    local canvas, madeCanvas = PersistentCanvas()
    local panel = ResMgr.InstantiatePrefab("UI/LanguagePanel", canvas.transform)
    if not panel then
        print("Dorva sample: no packed templates, so no language panel")
        return nil
    end
    screen.panel = panel
    screen.title = panel.transform:Find("Title"):GetComponent(UI.Text)
    screen.body = panel.transform:Find("Body"):GetComponent(UI.Text)
    screen.banner = panel.transform:Find("Banner").sceneObject
    screen.bannerImage = screen.banner:GetComponent(UI.RawImage)
    screen.details = panel.transform:Find("Details").sceneObject
    screen.detailsText = screen.details:GetComponent(UI.Text)

    local x = 20
    for _, language in ipairs(kLanguages) do
        Button(panel, language.caption, x, 88, function()
            LanguageScreen.Switch(screen, language.file)
        end)
        x = x + 96
    end
    Button(panel, "···", x, 92, function()
        screen.details:SetActive(not screen.details.activeSelf)
    end)

    function screen.Close()
        Orrin.Object.Destroy(panel)
        if madeCanvas and canvas.transform.childCount <= 1 then
            Orrin.Object.Destroy(canvas)
        end
    end
    return screen
end

return LanguageScreen
