#include "common/job/job_classes.h"

#include "common/core/object.h"
#include "common/job/client_database.h"
#include "common/job/common_base_model.h"
#include "common/job/common_data.h"
#include "common/job/common_model.h"
#include "common/job/contacts.h"
#include "common/job/member.h"
#include "common/job/member_element.h"
#include "common/job/member_models.h"
#include "common/job/member_schedule.h"
#include "common/job/revision.h"

void RegisterJobClasses()
{
    DorvObjectClass::RegisterClass<DorvMemberClass>();
    DorvObjectClass::RegisterClass<DorvMemberScheduleClass>();
    DorvObjectClass::RegisterClass<DorvMemberScheduleUndoRedoClass>();
    DorvObjectClass::RegisterClass<DorvRevisionClass>();
    DorvObjectClass::RegisterClass<DorvMemberRevisionUndoRedoClass>();
    DorvObjectClass::RegisterClass<DorvMemberElementClass>();
    DorvObjectClass::RegisterClass<DorvMemberHoleClass>();
    DorvObjectClass::RegisterClass<DorvCommonModelSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvCommonBaseModelClass>();
    DorvObjectClass::RegisterClass<DorvCommonModelClass>();
    RegisterMemberModelClasses();
    RegisterCommonDataCollectionClasses();
    RegisterContactClasses();
    DorvObjectClass::RegisterClass<DorvClientCollectionClass>();
}
