-- The lobby and the views it opens, from the packaged templates (see SampleViews).
local SampleViews = require("SampleViews")

local LobbyScreen = {}

function LobbyScreen.Open()
    SampleViews.Start()
    return {
        Close = SampleViews.Stop,
    }
end

return LobbyScreen
