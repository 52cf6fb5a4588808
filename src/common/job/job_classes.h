#pragma once

// Registers the persistent classes of the job folder: the module model base, its members and member
// schedules, and later the job's own model, job data and contacts.
void RegisterJobClasses();
