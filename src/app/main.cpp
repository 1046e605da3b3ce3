/*
 * Hands the arguments to Dorva::Main and returns its exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv) {
    return Dorva::Main(argc, argv);
}
