#pragma once
// How a closed view is hidden: its object switched off, or its tree moved to the hide layer.

namespace Dorva {

enum class InvisibleMode { SetActive = 0, SetLayer = 1 };

}  // namespace Dorva
