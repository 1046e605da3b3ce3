-- A small sound board over the middle of the screen: two buttons whose template gives each its
-- click sound, played by the sound manager from the sample's own bank (SoundBanks/UI.json,
-- built by the packer). The status line names the button heard last.
local Kit = require("Sample.Kit")
local UI = Orrin.UI

local SoundBoard = {}

function SoundBoard.Open()
    Kit.EventSystem()
    -- Sound starts once for the whole game; starting it again does nothing. Other screens'
    -- buttons that carry a click sound (the lobby's bag button) are heard from then on.
    SoundMgr.Startup()
    SoundMgr.InitBanks(false)

    local template = Dorva.Assets.LoadAsset("UI/SoundBoard", Orrin.SceneObject)
    local root = Orrin.Object.Instantiate(template)
    local panel = root.transform:Find("Panel")
    local board = { root = root, status = panel:Find("Status"):GetComponent(UI.Text) }
    for _, name in ipairs({ "Click", "Confirm" }) do
        local button = panel:Find(name):GetComponent(UI.Button)
        local label = panel:Find(name .. "/Label"):GetComponent(UI.Text).text
        button.onClick:AddListener(function()
            board.status.text = "♪ " .. label
            print("Dorva sample: the sound board played " .. label)
        end)
        board[name] = button
    end

    function board.Close()
        Orrin.Object.Destroy(root)
    end
    return board
end

return SoundBoard
