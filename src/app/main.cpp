#include "platform/core/Log.h"

int main()
{
    pairwell::platform::Log::Info("Pairwell {}", PAIRWELL_VERSION);
    return 0;
}
