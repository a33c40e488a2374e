#include "HeldCheck.h"

#include "server/PasswordHash.h"

#include <unistd.h>

namespace servertest {

bool HoldOrVerify(const std::string& hash, std::string_view password)
{
    if (password == kHeldPassword)
        for (;;)
            pause(); // until the test kills the worker
    return server::VerifyPassword(hash, password);
}

} // namespace servertest
