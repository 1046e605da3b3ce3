-- The sample's entry module: the first script the client runs, once the bindings are in place.
-- It builds a small hierarchy, then a scene: a camera, a light, and a cube with a checkered
-- texture that turns.
print("Dorva sample: the entry module is running")

local root = Orrin.SceneObject("SampleRoot")
for i = 1, 3 do
    local child = Orrin.SceneObject("Child" .. i)
    child.transform:SetParent(root.transform)
    child.transform:SetLocalPosition(i, 0, 0)
end
print("children:", root.transform.childCount, "at frame", Orrin.Time.frameCount)

local function CheckerTexture(size, cell, first, second)
    local texture = Orrin.Texture2D(size, size, Orrin.TextureFormat.RGBA32, false)
    texture.filterMode = Orrin.FilterMode.Point
    for y = 0, size - 1 do
        for x = 0, size - 1 do
            local even = (x // cell + y // cell) % 2 == 0
            texture:SetPixel(x, y, even and first or second)
        end
    end
    texture:Apply()
    return texture
end

local material = Orrin.Material(Orrin.Shader.Find("Orrin/Lit"))
material.mainTexture =
    CheckerTexture(8, 2, Orrin.Color(1, 0.55, 0.1, 1), Orrin.Color(0.95, 0.95, 0.9, 1))

local cube = Orrin.SceneObject("Cube")
cube:AddComponent(Orrin.MeshFilter).sharedMesh = Orrin.Primitives.Create(Orrin.PrimitiveType.Cube)
cube:AddComponent(Orrin.MeshRenderer).sharedMaterial = material

local sun = Orrin.SceneObject("Sun")
sun:AddComponent(Orrin.Light).intensity = 0.85
sun.transform.rotation = Orrin.Quaternion.Euler(40, 30, 0)

local eye = Orrin.SceneObject("Main Camera")
eye.tag = "MainCamera"
-- A little to the left, so that the cube shows beside the controls screen.
eye.transform.position = Orrin.Vector3(-1.2, 0, -2.5)
local camera = eye:AddComponent(Orrin.Camera)
camera.backgroundColor = Orrin.Color(0.16, 0.16, 0.24, 1)

-- Tipped towards the camera, a quarter turn a second about the world's up axis, by the clock,
-- so that the picture at a given time does not depend on the frame the scripts started in.
local function Turn()
    cube.transform.rotation = Orrin.Quaternion.Euler(-25, 90 * Orrin.Time.time - 50, 0)
end
Turn()
Dorva.Scheduler.Update(Turn)

-- The controls screen, a module of its own, over the left part of the scene.
ControlsScreen = require("Sample.ControlsScreen").Open()

-- The chat panel, over the right part of the controls screen's canvas.
ChatPanel = require("Sample.ChatPanel").Open(ControlsScreen.root)

-- The screens over the scene.
require("SampleViews").Start()

-- The SDK's account road, against the desktop stand-ins of the Java side.
require("SdkTour")
