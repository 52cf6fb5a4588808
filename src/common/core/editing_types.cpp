#include "common/core/editing_types.h"

TselectRect::~TselectRect()
{
    // Each step detaches the next node before freeing the current one, so no destructor nests.
    std::unique_ptr<TselectRect> rest = std::move(next);
    while (rest) {
        rest = std::move(rest->next);
    }
}
