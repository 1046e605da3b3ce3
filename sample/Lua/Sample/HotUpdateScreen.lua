-- A hot update while the game runs: the notice board shows the text of the module
-- "Sample.Notice"; "Update" installs a newer version of that module and reads it again, without
-- a restart. The screen plays the update server too: the files it would download are written
-- straight into the assets folder. The update list names every other file where the package
-- keeps it, so the rest of the game goes on loading as before; the catalogue checks each digest
-- before it switches to the list.
local Kit = require("Sample.Kit")
local UI = Orrin.UI
local FileHelper = Dorva.FileHelper

local HotUpdateScreen = {}

local kModule = "Sample.Notice"
local kFile = "Lua/Sample/Notice.lua.bytes"
-- What the update server would send for the notice.
local kUpdate = [[
return {
    version = 2,
    text = "新货到了 · New goods arrived: 北门之剑 North Gate sword",
}
]]

local kBack = Orrin.Color(0.07, 0.08, 0.13, 1)
local kPanel = Orrin.Color(0.09, 0.1, 0.16, 0.94)
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kInk = Orrin.Color(0.94, 0.94, 0.96, 1)
local kDim = Orrin.Color(0.62, 0.64, 0.72, 1)
local kDark = Orrin.Color(0.1, 0.08, 0.06, 1)

-- "ui/main.awb" at version 12 lies in the assets folder as "ui/main,12.awb".
local function Versioned(name, version)
    local stem, extension = name:match("^(.*)(%.[^./]*)$")
    if not stem then
        return name .. "," .. version
    end
    return stem .. "," .. version .. extension
end

-- The package's files as the catalogue keeps them: {name, location, path} for each.
local function PackageFiles()
    local files = {}
    local index = FileHelper.ReadString(DorvaHelper.staticAssetsIndexPath) or ""
    for name, version, flag in index:gmatch("([^,\n]+),([^,\n]*),([^\n]*)") do
        if flag == "0" then
            files[#files + 1] = {name = name, location = "/",
                                 path = DorvaHelper.staticAssetsPath .. "/" .. name}
        else
            files[#files + 1] = {name = name, location = version,
                                 path = DorvaHelper.assetsPath .. "/" .. Versioned(name, version)}
        end
    end
    return files
end

local function Quoted(text)
    return '"' .. text:gsub('[\\"]', "\\%0") .. '"'
end

-- Writes the new notice and a list that names it, and switches the catalogue to the list.
function HotUpdateScreen.Install(version)
    local info = FileHelper.ReadString(DorvaHelper.staticAssetsPath .. "/PackageInfo.json") or ""
    local packageName = info:match('"package"%s*:%s*"([^"]*)"') or ""
    local packageVersion = info:match('"version"%s*:%s*"([^"]*)"') or ""
    local lines = {}
    for _, file in ipairs(PackageFiles()) do
        if file.name ~= kFile then
            lines[#lines + 1] = string.format('{"name": %s, "location": %s, "md5": %s}',
                Quoted(file.name), Quoted(file.location), Quoted(FileHelper.GetMD5Hash(file.path)))
        end
    end
    local path = DorvaHelper.assetsPath .. "/" .. Versioned(kFile, version)
    FileHelper.WriteString(path, kUpdate)
    lines[#lines + 1] = string.format('{"name": %s, "location": %s, "md5": %s}', Quoted(kFile),
        Quoted(version), Quoted(FileHelper.GetMD5Hash(path)))
    FileHelper.WriteString(DorvaHelper.assetsPath .. "/HotUpdate.list", string.format(
        '{"package": %s, "packageVersion": %s, "files": [\n%s\n]}\n', Quoted(packageName),
        Quoted(packageVersion), table.concat(lines, ",\n")))
    Dorva.Assets.Initialize(Dorva.Assets.ResourceLocation.HotUpdate)
    package.loaded[kModule] = nil
    return require(kModule)
end

function HotUpdateScreen.Open()
    local screen = {}
    local root = Kit.Canvas("Hot Update Screen")
    local back, backRect = Kit.Node(root, "Back")
    Kit.Stretch(backRect)
    back:AddComponent(UI.Image).color = kBack

    local panel = Kit.Node(root, "Panel", Orrin.Vector2(640, 320))
    panel:AddComponent(UI.Image).color = kPanel
    local function Line(name, y, height, text, size, color)
        local object, rect = Kit.Node(panel, name, Orrin.Vector2(600, height))
        rect:SetAnchoredPosition(0, y)
        return Kit.Label(object, text, size, color, Orrin.TextAnchor.MiddleCenter)
    end
    Line("Title", 115, 50, "热更新 Hot update", 32, kAccent)
    screen.version = Line("Version", 60, 36, "", 22, kDim)
    screen.notice = Line("Notice", 10, 56, "", 24, kInk)
    local function Show(notice)
        screen.version.text = "公告 Notice v" .. notice.version
        screen.notice.text = notice.text
    end
    Show(require(kModule))

    local button, buttonRect = Kit.Node(panel, "Update", Orrin.Vector2(280, 64))
    buttonRect:SetAnchoredPosition(0, -90)
    button:AddComponent(UI.Image).color = kAccent
    Kit.Label(button, "更新 Update", 28, kDark, Orrin.TextAnchor.MiddleCenter)
    button:AddComponent(UI.Button).onClick:AddListener(function()
        local notice = HotUpdateScreen.Install("2")
        Show(notice)
        print("Dorva sample: the hot update brought notice v" .. notice.version)
    end)

    function screen.Close()
        Orrin.Object.Destroy(root)
    end
    return screen
end

return HotUpdateScreen
