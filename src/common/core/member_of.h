#pragma once

// The class and the value type of a pointer to a data member, for tables that declare members by
// pointer (fields, owned parts).
template <class M>
struct DorvMemberOf;

template <class C, class T>
struct DorvMemberOf<T C::*>
{
    using Owner = C;
    using Value = T;
};
