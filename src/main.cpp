#include "engine/core/log.h"

int main() {
    engine::Log::Info("octolane");
    return 0;
}
