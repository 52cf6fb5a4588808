#include "common/job/job_classes.h"

#include "common/core/object.h"

void RegisterJobClasses()
{
}
