-- A small scene: a lit cube with a checkered texture, turning by the clock so that the picture
-- at a given time does not depend on the frame the screen opened in.
local WorldScreen = {}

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

function WorldScreen.Open()
    local root = Orrin.SceneObject("World")
    local material = Orrin.Material(Orrin.Shader.Find("Orrin/Lit"))
    material.mainTexture =
        CheckerTexture(8, 2, Orrin.Color(1, 0.55, 0.1, 1), Orrin.Color(0.95, 0.95, 0.9, 1))

    local cube = Orrin.SceneObject("Cube")
    cube.transform:SetParent(root.transform)
    cube.transform.position = Orrin.Vector3(0, 0, 4)
    cube:AddComponent(Orrin.MeshFilter).sharedMesh =
        Orrin.Primitives.Create(Orrin.PrimitiveType.Cube)
    cube:AddComponent(Orrin.MeshRenderer).sharedMaterial = material

    local sun = Orrin.SceneObject("Sun")
    sun.transform:SetParent(root.transform)
    sun:AddComponent(Orrin.Light).intensity = 0.85
    sun.transform.rotation = Orrin.Quaternion.Euler(40, 30, 0)

    -- Tipped towards the camera, a quarter turn a second about the world's up axis.
    local function Turn()
        cube.transform.rotation = Orrin.Quaternion.Euler(-25, 90 * Orrin.Time.time - 50, 0)
    end
    Turn()
    local turning = Dorva.Scheduler.Update(Turn)
    return {
        Close = function()
            Dorva.Scheduler.Remove(turning)
            Orrin.Object.Destroy(root)
        end,
    }
end

return WorldScreen
