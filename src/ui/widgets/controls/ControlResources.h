#pragma once
// The grey material that greyed-out interface draws with, as the built-in resource
// "Mat/ClientMat/UIDefaultGray" (the toolkit's grey shader). The client installs it at start;
// once per host is enough, more is harmless.
namespace ControlResources {

void Install();

}  // namespace ControlResources
