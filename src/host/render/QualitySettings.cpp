/*
 * Stores the quality choices in one QualityState held by Services; the setters bring a value into
 * range before storing it, so the getters return it unchecked.
 */
#include "host/render/QualitySettings.h"

#include "base/Services.h"

#include <algorithm>

namespace Orrin {

namespace {

struct QualityState {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int level = 2;
    int antiAliasing = 0;
    int vSyncCount = 1;
};

QualityState& State() {
    return Services::Get<QualityState>();
}

}  // namespace

int QualitySettings::antiAliasing() {
    return State().antiAliasing;
}

// The last allowed count that is not above the request wins: 6 passes 2 and 4 and keeps 4, 1
// passes none and keeps 0, 16 keeps 8.
void QualitySettings::setAntiAliasing(int samples) {
    int kept = 0;
    for (int allowed : {2, 4, 8}) {
        if (samples >= allowed) {
            kept = allowed;
        }
    }
    State().antiAliasing = kept;
}

int QualitySettings::vSyncCount() {
    return State().vSyncCount;
}

void QualitySettings::setVSyncCount(int count) {
    State().vSyncCount = std::clamp(count, 0, 4);
}

const std::vector<std::string>& QualitySettings::names() {
    return State().names;
}

int QualitySettings::GetQualityLevel() {
    return State().level;
}

void QualitySettings::SetQualityLevel(int level) {
    QualityState& state = State();
    // With three names the range is 0 to 2, so -1 gives 0 and 7 gives 2.
    state.level = std::clamp(level, 0, static_cast<int>(state.names.size()) - 1);
}

}  // namespace Orrin
