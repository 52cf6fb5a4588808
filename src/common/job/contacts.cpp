#include "common/job/contacts.h"

void RegisterContactClasses()
{
    DorvObjectClass::RegisterClass<DorvClientClass>();
    DorvObjectClass::RegisterClass<DorvJobDataClass>();
    DorvObjectClass::RegisterClass<DorvArchitectClass>();
    DorvObjectClass::RegisterClass<DorvGeologistClass>();
    DorvObjectClass::RegisterClass<DorvBuilderClass>();
    DorvObjectClass::RegisterClass<DorvBuildingSurveyorClass>();
}
