#pragma once
// The `dorva` program: its command line and exit codes.
namespace Dorva {

/// 0, or the code given to `Quit`; 1 with --fail-on-error once an error was logged; 2, with one
/// clear line, for bad arguments or an unreadable game.
int Main(int argc, char** argv);

}  // namespace Dorva
