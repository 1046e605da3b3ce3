-- The sample's entry module: the first script the client runs, once the bindings are in place.
-- It sets up the camera that every screen is drawn over, gets ready for the SDK's answers, and
-- starts the tour of the sample's screens.
print("Dorva sample: the entry module is running")

local eye = Orrin.SceneObject("Main Camera")
eye.tag = "MainCamera"
eye.transform.position = Orrin.Vector3(0, 0, 0)
local camera = eye:AddComponent(Orrin.Camera)
camera.backgroundColor = Orrin.Color(0.16, 0.16, 0.24, 1)

-- Sound first, so that the buttons that name a click sound are heard on every screen.
SoundMgr.Startup()
SoundMgr.InitBanks(false)

-- The SDK's account road, against the desktop stand-ins of the Java side; the log-in screen
-- takes the first step.
require("SdkTour")

require("Tour").Start()
