-- The chat panel on a screen of its own.
local Kit = require("Sample.Kit")
local ChatPanel = require("Sample.ChatPanel")

local ChatScreen = {}

function ChatScreen.Open()
    local root = Kit.Canvas("Chat Screen")
    local chat = ChatPanel.Open(root)
    function chat.Close()
        Orrin.Object.Destroy(root)
    end
    return chat
end

return ChatScreen
