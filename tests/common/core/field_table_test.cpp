// A record of 200 fields of every kind a field table carries, declared one line per field, moved through
// XML, snapshots and paste by the table alone.

#include <gtest/gtest.h>

#include "common/core/declared_fields.h"
#include "common/core/editing_types.h"
#include "common/core/field_table.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"
#include "common/core/view_types.h"
#include "support/model_round_trips.h"
#include "test_classes.h"

#include <QStringList>

inline bool operator==(const SphericalType& a, const SphericalType& b)
{
    return a.A == b.A && a.B == b.B && a.R == b.R;
}

struct WideRecord
{
    bool F000 = false;
    int32_t F001 = 1;
    float F002 = 0;
    double F003 = 1.0;
    QString F004;
    VectorType F005 = _vtX;
    DorvUndoRedoEditTypeSet F006 = uret_Rename;
    HotKeySetType F007;
    TColor F008 = 0xFF0000;
    double F009 = 0;
    TPoint3D F010;
    SphericalType F011;
    bool F012 = false;
    int32_t F013 = 13;
    float F014 = 0;
    double F015 = 1.0;
    QString F016;
    VectorType F017 = _vtX;
    DorvUndoRedoEditTypeSet F018 = uret_Rename;
    HotKeySetType F019;
    TColor F020 = 0xFF0000;
    double F021 = 0;
    TPoint3D F022;
    SphericalType F023;
    bool F024 = false;
    int32_t F025 = 25;
    float F026 = 0;
    double F027 = 1.0;
    QString F028;
    VectorType F029 = _vtX;
    DorvUndoRedoEditTypeSet F030 = uret_Rename;
    HotKeySetType F031;
    TColor F032 = 0xFF0000;
    double F033 = 0;
    TPoint3D F034;
    SphericalType F035;
    bool F036 = false;
    int32_t F037 = 37;
    float F038 = 0;
    double F039 = 1.0;
    QString F040;
    VectorType F041 = _vtX;
    DorvUndoRedoEditTypeSet F042 = uret_Rename;
    HotKeySetType F043;
    TColor F044 = 0xFF0000;
    double F045 = 0;
    TPoint3D F046;
    SphericalType F047;
    bool F048 = false;
    int32_t F049 = 49;
    float F050 = 0;
    double F051 = 1.0;
    QString F052;
    VectorType F053 = _vtX;
    DorvUndoRedoEditTypeSet F054 = uret_Rename;
    HotKeySetType F055;
    TColor F056 = 0xFF0000;
    double F057 = 0;
    TPoint3D F058;
    SphericalType F059;
    bool F060 = false;
    int32_t F061 = 61;
    float F062 = 0;
    double F063 = 1.0;
    QString F064;
    VectorType F065 = _vtX;
    DorvUndoRedoEditTypeSet F066 = uret_Rename;
    HotKeySetType F067;
    TColor F068 = 0xFF0000;
    double F069 = 0;
    TPoint3D F070;
    SphericalType F071;
    bool F072 = false;
    int32_t F073 = 73;
    float F074 = 0;
    double F075 = 1.0;
    QString F076;
    VectorType F077 = _vtX;
    DorvUndoRedoEditTypeSet F078 = uret_Rename;
    HotKeySetType F079;
    TColor F080 = 0xFF0000;
    double F081 = 0;
    TPoint3D F082;
    SphericalType F083;
    bool F084 = false;
    int32_t F085 = 85;
    float F086 = 0;
    double F087 = 1.0;
    QString F088;
    VectorType F089 = _vtX;
    DorvUndoRedoEditTypeSet F090 = uret_Rename;
    HotKeySetType F091;
    TColor F092 = 0xFF0000;
    double F093 = 0;
    TPoint3D F094;
    SphericalType F095;
    bool F096 = false;
    int32_t F097 = 97;
    float F098 = 0;
    double F099 = 1.0;
    QString F100;
    VectorType F101 = _vtX;
    DorvUndoRedoEditTypeSet F102 = uret_Rename;
    HotKeySetType F103;
    TColor F104 = 0xFF0000;
    double F105 = 0;
    TPoint3D F106;
    SphericalType F107;
    bool F108 = false;
    int32_t F109 = 109;
    float F110 = 0;
    double F111 = 1.0;
    QString F112;
    VectorType F113 = _vtX;
    DorvUndoRedoEditTypeSet F114 = uret_Rename;
    HotKeySetType F115;
    TColor F116 = 0xFF0000;
    double F117 = 0;
    TPoint3D F118;
    SphericalType F119;
    bool F120 = false;
    int32_t F121 = 121;
    float F122 = 0;
    double F123 = 1.0;
    QString F124;
    VectorType F125 = _vtX;
    DorvUndoRedoEditTypeSet F126 = uret_Rename;
    HotKeySetType F127;
    TColor F128 = 0xFF0000;
    double F129 = 0;
    TPoint3D F130;
    SphericalType F131;
    bool F132 = false;
    int32_t F133 = 133;
    float F134 = 0;
    double F135 = 1.0;
    QString F136;
    VectorType F137 = _vtX;
    DorvUndoRedoEditTypeSet F138 = uret_Rename;
    HotKeySetType F139;
    TColor F140 = 0xFF0000;
    double F141 = 0;
    TPoint3D F142;
    SphericalType F143;
    bool F144 = false;
    int32_t F145 = 145;
    float F146 = 0;
    double F147 = 1.0;
    QString F148;
    VectorType F149 = _vtX;
    DorvUndoRedoEditTypeSet F150 = uret_Rename;
    HotKeySetType F151;
    TColor F152 = 0xFF0000;
    double F153 = 0;
    TPoint3D F154;
    SphericalType F155;
    bool F156 = false;
    int32_t F157 = 157;
    float F158 = 0;
    double F159 = 1.0;
    QString F160;
    VectorType F161 = _vtX;
    DorvUndoRedoEditTypeSet F162 = uret_Rename;
    HotKeySetType F163;
    TColor F164 = 0xFF0000;
    double F165 = 0;
    TPoint3D F166;
    SphericalType F167;
    bool F168 = false;
    int32_t F169 = 169;
    float F170 = 0;
    double F171 = 1.0;
    QString F172;
    VectorType F173 = _vtX;
    DorvUndoRedoEditTypeSet F174 = uret_Rename;
    HotKeySetType F175;
    TColor F176 = 0xFF0000;
    double F177 = 0;
    TPoint3D F178;
    SphericalType F179;
    bool F180 = false;
    int32_t F181 = 181;
    float F182 = 0;
    double F183 = 1.0;
    QString F184;
    VectorType F185 = _vtX;
    DorvUndoRedoEditTypeSet F186 = uret_Rename;
    HotKeySetType F187;
    TColor F188 = 0xFF0000;
    double F189 = 0;
    TPoint3D F190;
    SphericalType F191;
    bool F192 = false;
    int32_t F193 = 193;
    float F194 = 0;
    double F195 = 1.0;
    QString F196;
    VectorType F197 = _vtX;
    DorvUndoRedoEditTypeSet F198 = uret_Rename;
    HotKeySetType F199;

    static const DorvFieldTable<WideRecord>& Fields();
    friend bool operator==(const WideRecord&, const WideRecord&) = default;
};

namespace {

using W = WideRecord;

// Every fifth field is kept by a paste, every fourth is written only when changed, points and
// spherical values are record elements, sets and every twentieth field live only in memory.
// clang-format off
constexpr DorvFieldRow<W> wideFields[] = {
    {"F000", "OldF000", dfr_File, dcr_Copy, DorvField<&W::F000>()},
    {"F001", nullptr, dfr_File, dcr_Copy, DorvField<&W::F001>(), dww_NotDefault},
    {"F002", nullptr, dfr_File, dcr_Copy, DorvField<&W::F002>()},
    {"F003", nullptr, dfr_File, dcr_Keep, DorvField<&W::F003>()},
    {"F004", nullptr, dfr_File, dcr_Copy, DorvField<&W::F004, 12>()},
    {"F005", nullptr, dfr_File, dcr_Copy, DorvField<&W::F005>(), dww_NotDefault},
    {"F006", nullptr, dfr_File, dcr_Copy, DorvField<&W::F006>()},
    {"F007", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F007>()},
    {"F008", nullptr, dfr_File, dcr_Keep, DorvField<&W::F008>()},
    {"F009", nullptr, dfr_File, dcr_Copy, DorvField<&W::F009>(DorvDateTimeField{}), dww_NotDefault},
    {"F010", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F010>(), dww_ChangedParts},
    {"F011", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F011>(), dww_NotDefault},
    {"F012", nullptr, dfr_File, dcr_Copy, DorvField<&W::F012>()},
    {"F013", nullptr, dfr_File, dcr_Keep, DorvField<&W::F013>(), dww_NotDefault},
    {"F014", nullptr, dfr_File, dcr_Copy, DorvField<&W::F014>()},
    {"F015", nullptr, dfr_File, dcr_Copy, DorvField<&W::F015>()},
    {"F016", nullptr, dfr_File, dcr_Copy, DorvField<&W::F016, 12>()},
    {"F017", nullptr, dfr_File, dcr_Copy, DorvField<&W::F017>(), dww_NotDefault},
    {"F018", nullptr, dfr_File, dcr_Keep, DorvField<&W::F018>()},
    {"F019", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F019>()},
    {"F020", nullptr, dfr_File, dcr_Copy, DorvField<&W::F020>()},
    {"F021", nullptr, dfr_File, dcr_Copy, DorvField<&W::F021>(DorvDateTimeField{}), dww_NotDefault},
    {"F022", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F022>(), dww_ChangedParts},
    {"F023", nullptr, dfr_Element, dcr_Keep, DorvField<&W::F023>(), dww_NotDefault},
    {"F024", nullptr, dfr_File, dcr_Copy, DorvField<&W::F024>()},
    {"F025", nullptr, dfr_File, dcr_Copy, DorvField<&W::F025>(), dww_NotDefault},
    {"F026", nullptr, dfr_File, dcr_Copy, DorvField<&W::F026>()},
    {"F027", nullptr, dfr_File, dcr_Copy, DorvField<&W::F027>()},
    {"F028", nullptr, dfr_File, dcr_Keep, DorvField<&W::F028, 12>()},
    {"F029", nullptr, dfr_File, dcr_Copy, DorvField<&W::F029>(), dww_NotDefault},
    {"F030", nullptr, dfr_File, dcr_Copy, DorvField<&W::F030>()},
    {"F031", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F031>()},
    {"F032", nullptr, dfr_File, dcr_Copy, DorvField<&W::F032>()},
    {"F033", nullptr, dfr_File, dcr_Keep, DorvField<&W::F033>(DorvDateTimeField{}), dww_NotDefault},
    {"F034", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F034>(), dww_ChangedParts},
    {"F035", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F035>(), dww_NotDefault},
    {"F036", nullptr, dfr_File, dcr_Copy, DorvField<&W::F036>()},
    {"F037", nullptr, dfr_File, dcr_Copy, DorvField<&W::F037>(), dww_NotDefault},
    {"F038", nullptr, dfr_File, dcr_Keep, DorvField<&W::F038>()},
    {"F039", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F039>()},
    {"F040", nullptr, dfr_File, dcr_Copy, DorvField<&W::F040, 12>()},
    {"F041", nullptr, dfr_File, dcr_Copy, DorvField<&W::F041>(), dww_NotDefault},
    {"F042", nullptr, dfr_File, dcr_Copy, DorvField<&W::F042>()},
    {"F043", nullptr, dfr_RunTime, dcr_Keep, DorvField<&W::F043>()},
    {"F044", nullptr, dfr_File, dcr_Copy, DorvField<&W::F044>()},
    {"F045", nullptr, dfr_File, dcr_Copy, DorvField<&W::F045>(DorvDateTimeField{}), dww_NotDefault},
    {"F046", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F046>(), dww_ChangedParts},
    {"F047", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F047>(), dww_NotDefault},
    {"F048", nullptr, dfr_File, dcr_Keep, DorvField<&W::F048>()},
    {"F049", nullptr, dfr_File, dcr_Copy, DorvField<&W::F049>(), dww_NotDefault},
    {"F050", nullptr, dfr_File, dcr_Copy, DorvField<&W::F050>()},
    {"F051", nullptr, dfr_File, dcr_Copy, DorvField<&W::F051>()},
    {"F052", nullptr, dfr_File, dcr_Copy, DorvField<&W::F052, 12>()},
    {"F053", nullptr, dfr_File, dcr_Keep, DorvField<&W::F053>(), dww_NotDefault},
    {"F054", nullptr, dfr_File, dcr_Copy, DorvField<&W::F054>()},
    {"F055", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F055>()},
    {"F056", nullptr, dfr_File, dcr_Copy, DorvField<&W::F056>()},
    {"F057", nullptr, dfr_File, dcr_Copy, DorvField<&W::F057>(DorvDateTimeField{}), dww_NotDefault},
    {"F058", nullptr, dfr_Element, dcr_Keep, DorvField<&W::F058>(), dww_ChangedParts},
    {"F059", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F059>(), dww_NotDefault},
    {"F060", nullptr, dfr_File, dcr_Copy, DorvField<&W::F060>()},
    {"F061", nullptr, dfr_File, dcr_Copy, DorvField<&W::F061>(), dww_NotDefault},
    {"F062", nullptr, dfr_File, dcr_Copy, DorvField<&W::F062>()},
    {"F063", nullptr, dfr_File, dcr_Keep, DorvField<&W::F063>()},
    {"F064", nullptr, dfr_File, dcr_Copy, DorvField<&W::F064, 12>()},
    {"F065", nullptr, dfr_File, dcr_Copy, DorvField<&W::F065>(), dww_NotDefault},
    {"F066", nullptr, dfr_File, dcr_Copy, DorvField<&W::F066>()},
    {"F067", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F067>()},
    {"F068", nullptr, dfr_File, dcr_Keep, DorvField<&W::F068>()},
    {"F069", nullptr, dfr_File, dcr_Copy, DorvField<&W::F069>(DorvDateTimeField{}), dww_NotDefault},
    {"F070", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F070>(), dww_ChangedParts},
    {"F071", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F071>(), dww_NotDefault},
    {"F072", nullptr, dfr_File, dcr_Copy, DorvField<&W::F072>()},
    {"F073", nullptr, dfr_File, dcr_Keep, DorvField<&W::F073>(), dww_NotDefault},
    {"F074", nullptr, dfr_File, dcr_Copy, DorvField<&W::F074>()},
    {"F075", nullptr, dfr_File, dcr_Copy, DorvField<&W::F075>()},
    {"F076", nullptr, dfr_File, dcr_Copy, DorvField<&W::F076, 12>()},
    {"F077", nullptr, dfr_File, dcr_Copy, DorvField<&W::F077>(), dww_NotDefault},
    {"F078", nullptr, dfr_File, dcr_Keep, DorvField<&W::F078>()},
    {"F079", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F079>()},
    {"F080", nullptr, dfr_File, dcr_Copy, DorvField<&W::F080>()},
    {"F081", nullptr, dfr_File, dcr_Copy, DorvField<&W::F081>(DorvDateTimeField{}), dww_NotDefault},
    {"F082", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F082>(), dww_ChangedParts},
    {"F083", nullptr, dfr_Element, dcr_Keep, DorvField<&W::F083>(), dww_NotDefault},
    {"F084", nullptr, dfr_File, dcr_Copy, DorvField<&W::F084>()},
    {"F085", nullptr, dfr_File, dcr_Copy, DorvField<&W::F085>(), dww_NotDefault},
    {"F086", nullptr, dfr_File, dcr_Copy, DorvField<&W::F086>()},
    {"F087", nullptr, dfr_File, dcr_Copy, DorvField<&W::F087>()},
    {"F088", nullptr, dfr_File, dcr_Keep, DorvField<&W::F088, 12>()},
    {"F089", nullptr, dfr_File, dcr_Copy, DorvField<&W::F089>(), dww_NotDefault},
    {"F090", nullptr, dfr_File, dcr_Copy, DorvField<&W::F090>()},
    {"F091", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F091>()},
    {"F092", nullptr, dfr_File, dcr_Copy, DorvField<&W::F092>()},
    {"F093", nullptr, dfr_File, dcr_Keep, DorvField<&W::F093>(DorvDateTimeField{}), dww_NotDefault},
    {"F094", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F094>(), dww_ChangedParts},
    {"F095", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F095>(), dww_NotDefault},
    {"F096", nullptr, dfr_File, dcr_Copy, DorvField<&W::F096>()},
    {"F097", nullptr, dfr_File, dcr_Copy, DorvField<&W::F097>(), dww_NotDefault},
    {"F098", nullptr, dfr_File, dcr_Keep, DorvField<&W::F098>()},
    {"F099", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F099>()},
    {"F100", nullptr, dfr_File, dcr_Copy, DorvField<&W::F100, 12>()},
    {"F101", nullptr, dfr_File, dcr_Copy, DorvField<&W::F101>(), dww_NotDefault},
    {"F102", nullptr, dfr_File, dcr_Copy, DorvField<&W::F102>()},
    {"F103", nullptr, dfr_RunTime, dcr_Keep, DorvField<&W::F103>()},
    {"F104", nullptr, dfr_File, dcr_Copy, DorvField<&W::F104>()},
    {"F105", nullptr, dfr_File, dcr_Copy, DorvField<&W::F105>(DorvDateTimeField{}), dww_NotDefault},
    {"F106", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F106>(), dww_ChangedParts},
    {"F107", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F107>(), dww_NotDefault},
    {"F108", nullptr, dfr_File, dcr_Keep, DorvField<&W::F108>()},
    {"F109", nullptr, dfr_File, dcr_Copy, DorvField<&W::F109>(), dww_NotDefault},
    {"F110", nullptr, dfr_File, dcr_Copy, DorvField<&W::F110>()},
    {"F111", nullptr, dfr_File, dcr_Copy, DorvField<&W::F111>()},
    {"F112", nullptr, dfr_File, dcr_Copy, DorvField<&W::F112, 12>()},
    {"F113", nullptr, dfr_File, dcr_Keep, DorvField<&W::F113>(), dww_NotDefault},
    {"F114", nullptr, dfr_File, dcr_Copy, DorvField<&W::F114>()},
    {"F115", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F115>()},
    {"F116", nullptr, dfr_File, dcr_Copy, DorvField<&W::F116>()},
    {"F117", nullptr, dfr_File, dcr_Copy, DorvField<&W::F117>(DorvDateTimeField{}), dww_NotDefault},
    {"F118", nullptr, dfr_Element, dcr_Keep, DorvField<&W::F118>(), dww_ChangedParts},
    {"F119", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F119>(), dww_NotDefault},
    {"F120", nullptr, dfr_File, dcr_Copy, DorvField<&W::F120>()},
    {"F121", nullptr, dfr_File, dcr_Copy, DorvField<&W::F121>(), dww_NotDefault},
    {"F122", nullptr, dfr_File, dcr_Copy, DorvField<&W::F122>()},
    {"F123", nullptr, dfr_File, dcr_Keep, DorvField<&W::F123>()},
    {"F124", nullptr, dfr_File, dcr_Copy, DorvField<&W::F124, 12>()},
    {"F125", nullptr, dfr_File, dcr_Copy, DorvField<&W::F125>(), dww_NotDefault},
    {"F126", nullptr, dfr_File, dcr_Copy, DorvField<&W::F126>()},
    {"F127", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F127>()},
    {"F128", nullptr, dfr_File, dcr_Keep, DorvField<&W::F128>()},
    {"F129", nullptr, dfr_File, dcr_Copy, DorvField<&W::F129>(DorvDateTimeField{}), dww_NotDefault},
    {"F130", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F130>(), dww_ChangedParts},
    {"F131", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F131>(), dww_NotDefault},
    {"F132", nullptr, dfr_File, dcr_Copy, DorvField<&W::F132>()},
    {"F133", nullptr, dfr_File, dcr_Keep, DorvField<&W::F133>(), dww_NotDefault},
    {"F134", nullptr, dfr_File, dcr_Copy, DorvField<&W::F134>()},
    {"F135", nullptr, dfr_File, dcr_Copy, DorvField<&W::F135>()},
    {"F136", nullptr, dfr_File, dcr_Copy, DorvField<&W::F136, 12>()},
    {"F137", nullptr, dfr_File, dcr_Copy, DorvField<&W::F137>(), dww_NotDefault},
    {"F138", nullptr, dfr_File, dcr_Keep, DorvField<&W::F138>()},
    {"F139", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F139>()},
    {"F140", nullptr, dfr_File, dcr_Copy, DorvField<&W::F140>()},
    {"F141", nullptr, dfr_File, dcr_Copy, DorvField<&W::F141>(DorvDateTimeField{}), dww_NotDefault},
    {"F142", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F142>(), dww_ChangedParts},
    {"F143", nullptr, dfr_Element, dcr_Keep, DorvField<&W::F143>(), dww_NotDefault},
    {"F144", nullptr, dfr_File, dcr_Copy, DorvField<&W::F144>()},
    {"F145", nullptr, dfr_File, dcr_Copy, DorvField<&W::F145>(), dww_NotDefault},
    {"F146", nullptr, dfr_File, dcr_Copy, DorvField<&W::F146>()},
    {"F147", nullptr, dfr_File, dcr_Copy, DorvField<&W::F147>()},
    {"F148", nullptr, dfr_File, dcr_Keep, DorvField<&W::F148, 12>()},
    {"F149", nullptr, dfr_File, dcr_Copy, DorvField<&W::F149>(), dww_NotDefault},
    {"F150", nullptr, dfr_File, dcr_Copy, DorvField<&W::F150>()},
    {"F151", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F151>()},
    {"F152", nullptr, dfr_File, dcr_Copy, DorvField<&W::F152>()},
    {"F153", nullptr, dfr_File, dcr_Keep, DorvField<&W::F153>(DorvDateTimeField{}), dww_NotDefault},
    {"F154", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F154>(), dww_ChangedParts},
    {"F155", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F155>(), dww_NotDefault},
    {"F156", nullptr, dfr_File, dcr_Copy, DorvField<&W::F156>()},
    {"F157", nullptr, dfr_File, dcr_Copy, DorvField<&W::F157>(), dww_NotDefault},
    {"F158", nullptr, dfr_File, dcr_Keep, DorvField<&W::F158>()},
    {"F159", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F159>()},
    {"F160", nullptr, dfr_File, dcr_Copy, DorvField<&W::F160, 12>()},
    {"F161", nullptr, dfr_File, dcr_Copy, DorvField<&W::F161>(), dww_NotDefault},
    {"F162", nullptr, dfr_File, dcr_Copy, DorvField<&W::F162>()},
    {"F163", nullptr, dfr_RunTime, dcr_Keep, DorvField<&W::F163>()},
    {"F164", nullptr, dfr_File, dcr_Copy, DorvField<&W::F164>()},
    {"F165", nullptr, dfr_File, dcr_Copy, DorvField<&W::F165>(DorvDateTimeField{}), dww_NotDefault},
    {"F166", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F166>(), dww_ChangedParts},
    {"F167", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F167>(), dww_NotDefault},
    {"F168", nullptr, dfr_File, dcr_Keep, DorvField<&W::F168>()},
    {"F169", nullptr, dfr_File, dcr_Copy, DorvField<&W::F169>(), dww_NotDefault},
    {"F170", nullptr, dfr_File, dcr_Copy, DorvField<&W::F170>()},
    {"F171", nullptr, dfr_File, dcr_Copy, DorvField<&W::F171>()},
    {"F172", nullptr, dfr_File, dcr_Copy, DorvField<&W::F172, 12>()},
    {"F173", nullptr, dfr_File, dcr_Keep, DorvField<&W::F173>(), dww_NotDefault},
    {"F174", nullptr, dfr_File, dcr_Copy, DorvField<&W::F174>()},
    {"F175", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F175>()},
    {"F176", nullptr, dfr_File, dcr_Copy, DorvField<&W::F176>()},
    {"F177", nullptr, dfr_File, dcr_Copy, DorvField<&W::F177>(DorvDateTimeField{}), dww_NotDefault},
    {"F178", nullptr, dfr_Element, dcr_Keep, DorvField<&W::F178>(), dww_ChangedParts},
    {"F179", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F179>(), dww_NotDefault},
    {"F180", nullptr, dfr_File, dcr_Copy, DorvField<&W::F180>()},
    {"F181", nullptr, dfr_File, dcr_Copy, DorvField<&W::F181>(), dww_NotDefault},
    {"F182", nullptr, dfr_File, dcr_Copy, DorvField<&W::F182>()},
    {"F183", nullptr, dfr_File, dcr_Keep, DorvField<&W::F183>()},
    {"F184", nullptr, dfr_File, dcr_Copy, DorvField<&W::F184, 12>()},
    {"F185", nullptr, dfr_File, dcr_Copy, DorvField<&W::F185>(), dww_NotDefault},
    {"F186", nullptr, dfr_File, dcr_Copy, DorvField<&W::F186>()},
    {"F187", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F187>()},
    {"F188", nullptr, dfr_File, dcr_Keep, DorvField<&W::F188>()},
    {"F189", nullptr, dfr_File, dcr_Copy, DorvField<&W::F189>(DorvDateTimeField{}), dww_NotDefault},
    {"F190", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F190>(), dww_ChangedParts},
    {"F191", nullptr, dfr_Element, dcr_Copy, DorvField<&W::F191>(), dww_NotDefault},
    {"F192", nullptr, dfr_File, dcr_Copy, DorvField<&W::F192>()},
    {"F193", nullptr, dfr_File, dcr_Keep, DorvField<&W::F193>(), dww_NotDefault},
    {"F194", nullptr, dfr_File, dcr_Copy, DorvField<&W::F194>()},
    {"F195", nullptr, dfr_File, dcr_Copy, DorvField<&W::F195>()},
    {"F196", nullptr, dfr_File, dcr_Copy, DorvField<&W::F196, 12>()},
    {"F197", nullptr, dfr_File, dcr_Copy, DorvField<&W::F197>(), dww_NotDefault},
    {"F198", nullptr, dfr_File, dcr_Keep, DorvField<&W::F198>()},
    {"F199", nullptr, dfr_RunTime, dcr_Copy, DorvField<&W::F199>()},
};
// clang-format on

} // namespace

const DorvFieldTable<W>& W::Fields()
{
    static const DorvFieldTable<W> table("TestWideRecordClass", wideFields);
    return table;
}

class TestWideRecordClass : public DorvDeclaredFields<DorvObjectClass, WideRecord>
{
public:
    using Declared::Declared;

    WideRecord& record() { return data_; }
};

// An owner of one leaf (written only when it differs from its defaults, pasted) and a list of wide
// records (always written), both declared as owned parts, which its declared level applies.
class TestPartsOwnerClass : public DorvDeclaredParts<DorvObjectClass, TestPartsOwnerClass>
{
public:
    using Declared::Declared;

    std::unique_ptr<TestLeafClass> leaf;
    std::unique_ptr<DorvOwnedList<TestWideRecordClass>> items;

    static const DorvOwnedParts<TestPartsOwnerClass>& Parts();

    void CreateLists() override
    {
        Declared::CreateLists();
        items = std::make_unique<DorvOwnedList<TestWideRecordClass>>(this);
    }
    void CreateOwnedObjects() override
    {
        Declared::CreateOwnedObjects();
        if (!leaf) {
            leaf = DorvCreate<TestLeafClass>(this);
        }
    }
};

namespace {

using O = TestPartsOwnerClass;
constexpr DorvOwnedPart<O> ownerParts[] = {
    DorvOwnedSlot<&O::leaf>("leaf", dow_WhenChanged, true),
    DorvOwnedItems<&O::items>("items", dow_Always),
};

} // namespace

const DorvOwnedParts<O>& O::Parts()
{
    static constexpr DorvOwnedParts<O> parts(ownerParts, dpl_BeforeBase);
    return parts;
}

// An owner whose leaf stays out of its "has changed" while still written by the leaf's own rule.
class TestUncountedOwnerClass : public DorvDeclaredParts<DorvObjectClass, TestUncountedOwnerClass>
{
public:
    using Declared::Declared;

    std::unique_ptr<TestLeafClass> leaf;

    static const DorvOwnedParts<TestUncountedOwnerClass>& Parts()
    {
        static constexpr DorvOwnedPart<TestUncountedOwnerClass> leafParts[] = {
            DorvOwnedSlot<&TestUncountedOwnerClass::leaf>("leaf", dow_WhenChanged, true),
        };
        static constexpr DorvOwnedParts<TestUncountedOwnerClass> parts(leafParts, dpl_AfterBase,
                                                                       doc_Uncounted);
        return parts;
    }

    void CreateOwnedObjects() override
    {
        Declared::CreateOwnedObjects();
        if (!leaf) {
            leaf = DorvCreate<TestLeafClass>(this);
        }
    }
};

namespace {

WideRecord Filled()
{
    WideRecord r;
    r.F000 = true;
    r.F001 = -7;
    r.F002 = 2.5f;
    r.F003 = 3 * 1.25;
    r.F004 = QStringLiteral("text 4");
    r.F005 = _vtSpherical;
    r.F006 = static_cast<DorvUndoRedoEditTypeSet>(306);
    r.F007 = {hkt_Copy, hkt_Delete};
    r.F008 = 0x102038;
    r.F009 = 44009.25;
    r.F010 = {10, 0, -2.5f};
    r.F011 = {11, 45, 2};
    r.F012 = true;
    r.F013 = -91;
    r.F014 = 14.5f;
    r.F015 = 15 * 1.25;
    r.F016 = QStringLiteral("text 16");
    r.F017 = _vtSpherical;
    r.F018 = static_cast<DorvUndoRedoEditTypeSet>(318);
    r.F019 = {hkt_Copy, hkt_Delete};
    r.F020 = 0x102044;
    r.F021 = 44021.25;
    r.F022 = {22, 0, -2.5f};
    r.F023 = {23, 45, 2};
    r.F024 = true;
    r.F025 = -175;
    r.F026 = 26.5f;
    r.F027 = 27 * 1.25;
    r.F028 = QStringLiteral("text 28");
    r.F029 = _vtSpherical;
    r.F030 = static_cast<DorvUndoRedoEditTypeSet>(330);
    r.F031 = {hkt_Copy, hkt_Delete};
    r.F032 = 0x102050;
    r.F033 = 44033.25;
    r.F034 = {34, 0, -2.5f};
    r.F035 = {35, 45, 2};
    r.F036 = true;
    r.F037 = -259;
    r.F038 = 38.5f;
    r.F039 = 39 * 1.25;
    r.F040 = QStringLiteral("text 40");
    r.F041 = _vtSpherical;
    r.F042 = static_cast<DorvUndoRedoEditTypeSet>(342);
    r.F043 = {hkt_Copy, hkt_Delete};
    r.F044 = 0x10205C;
    r.F045 = 44045.25;
    r.F046 = {46, 0, -2.5f};
    r.F047 = {47, 45, 2};
    r.F048 = true;
    r.F049 = -343;
    r.F050 = 50.5f;
    r.F051 = 51 * 1.25;
    r.F052 = QStringLiteral("text 52");
    r.F053 = _vtSpherical;
    r.F054 = static_cast<DorvUndoRedoEditTypeSet>(354);
    r.F055 = {hkt_Copy, hkt_Delete};
    r.F056 = 0x102068;
    r.F057 = 44057.25;
    r.F058 = {58, 0, -2.5f};
    r.F059 = {59, 45, 2};
    r.F060 = true;
    r.F061 = -427;
    r.F062 = 62.5f;
    r.F063 = 63 * 1.25;
    r.F064 = QStringLiteral("text 64");
    r.F065 = _vtSpherical;
    r.F066 = static_cast<DorvUndoRedoEditTypeSet>(366);
    r.F067 = {hkt_Copy, hkt_Delete};
    r.F068 = 0x102074;
    r.F069 = 44069.25;
    r.F070 = {70, 0, -2.5f};
    r.F071 = {71, 45, 2};
    r.F072 = true;
    r.F073 = -511;
    r.F074 = 74.5f;
    r.F075 = 75 * 1.25;
    r.F076 = QStringLiteral("text 76");
    r.F077 = _vtSpherical;
    r.F078 = static_cast<DorvUndoRedoEditTypeSet>(378);
    r.F079 = {hkt_Copy, hkt_Delete};
    r.F080 = 0x102080;
    r.F081 = 44081.25;
    r.F082 = {82, 0, -2.5f};
    r.F083 = {83, 45, 2};
    r.F084 = true;
    r.F085 = -595;
    r.F086 = 86.5f;
    r.F087 = 87 * 1.25;
    r.F088 = QStringLiteral("text 88");
    r.F089 = _vtSpherical;
    r.F090 = static_cast<DorvUndoRedoEditTypeSet>(390);
    r.F091 = {hkt_Copy, hkt_Delete};
    r.F092 = 0x10208C;
    r.F093 = 44093.25;
    r.F094 = {94, 0, -2.5f};
    r.F095 = {95, 45, 2};
    r.F096 = true;
    r.F097 = -679;
    r.F098 = 98.5f;
    r.F099 = 99 * 1.25;
    r.F100 = QStringLiteral("text 100");
    r.F101 = _vtSpherical;
    r.F102 = static_cast<DorvUndoRedoEditTypeSet>(302);
    r.F103 = {hkt_Copy, hkt_Delete};
    r.F104 = 0x102098;
    r.F105 = 44105.25;
    r.F106 = {106, 0, -2.5f};
    r.F107 = {107, 45, 2};
    r.F108 = true;
    r.F109 = -763;
    r.F110 = 110.5f;
    r.F111 = 111 * 1.25;
    r.F112 = QStringLiteral("text 112");
    r.F113 = _vtSpherical;
    r.F114 = static_cast<DorvUndoRedoEditTypeSet>(314);
    r.F115 = {hkt_Copy, hkt_Delete};
    r.F116 = 0x1020A4;
    r.F117 = 44117.25;
    r.F118 = {118, 0, -2.5f};
    r.F119 = {119, 45, 2};
    r.F120 = true;
    r.F121 = -847;
    r.F122 = 122.5f;
    r.F123 = 123 * 1.25;
    r.F124 = QStringLiteral("text 124");
    r.F125 = _vtSpherical;
    r.F126 = static_cast<DorvUndoRedoEditTypeSet>(326);
    r.F127 = {hkt_Copy, hkt_Delete};
    r.F128 = 0x1020B0;
    r.F129 = 44129.25;
    r.F130 = {130, 0, -2.5f};
    r.F131 = {131, 45, 2};
    r.F132 = true;
    r.F133 = -931;
    r.F134 = 134.5f;
    r.F135 = 135 * 1.25;
    r.F136 = QStringLiteral("text 136");
    r.F137 = _vtSpherical;
    r.F138 = static_cast<DorvUndoRedoEditTypeSet>(338);
    r.F139 = {hkt_Copy, hkt_Delete};
    r.F140 = 0x1020BC;
    r.F141 = 44141.25;
    r.F142 = {142, 0, -2.5f};
    r.F143 = {143, 45, 2};
    r.F144 = true;
    r.F145 = -1015;
    r.F146 = 146.5f;
    r.F147 = 147 * 1.25;
    r.F148 = QStringLiteral("text 148");
    r.F149 = _vtSpherical;
    r.F150 = static_cast<DorvUndoRedoEditTypeSet>(350);
    r.F151 = {hkt_Copy, hkt_Delete};
    r.F152 = 0x1020C8;
    r.F153 = 44153.25;
    r.F154 = {154, 0, -2.5f};
    r.F155 = {155, 45, 2};
    r.F156 = true;
    r.F157 = -1099;
    r.F158 = 158.5f;
    r.F159 = 159 * 1.25;
    r.F160 = QStringLiteral("text 160");
    r.F161 = _vtSpherical;
    r.F162 = static_cast<DorvUndoRedoEditTypeSet>(362);
    r.F163 = {hkt_Copy, hkt_Delete};
    r.F164 = 0x1020D4;
    r.F165 = 44165.25;
    r.F166 = {166, 0, -2.5f};
    r.F167 = {167, 45, 2};
    r.F168 = true;
    r.F169 = -1183;
    r.F170 = 170.5f;
    r.F171 = 171 * 1.25;
    r.F172 = QStringLiteral("text 172");
    r.F173 = _vtSpherical;
    r.F174 = static_cast<DorvUndoRedoEditTypeSet>(374);
    r.F175 = {hkt_Copy, hkt_Delete};
    r.F176 = 0x1020E0;
    r.F177 = 44177.25;
    r.F178 = {178, 0, -2.5f};
    r.F179 = {179, 45, 2};
    r.F180 = true;
    r.F181 = -1267;
    r.F182 = 182.5f;
    r.F183 = 183 * 1.25;
    r.F184 = QStringLiteral("text 184");
    r.F185 = _vtSpherical;
    r.F186 = static_cast<DorvUndoRedoEditTypeSet>(386);
    r.F187 = {hkt_Copy, hkt_Delete};
    r.F188 = 0x1020EC;
    r.F189 = 44189.25;
    r.F190 = {190, 0, -2.5f};
    r.F191 = {191, 45, 2};
    r.F192 = true;
    r.F193 = -1351;
    r.F194 = 194.5f;
    r.F195 = 195 * 1.25;
    r.F196 = QStringLiteral("text 196");
    r.F197 = _vtSpherical;
    r.F198 = static_cast<DorvUndoRedoEditTypeSet>(398);
    r.F199 = {hkt_Copy, hkt_Delete};
    return r;
}

class WideRecordTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static const int32_t id = DorvObjectClass::RegisterClass<TestWideRecordClass>();
        static const int32_t ownerID = DorvObjectClass::RegisterClass<TestPartsOwnerClass>();
        static const int32_t uncountedID = DorvObjectClass::RegisterClass<TestUncountedOwnerClass>();
        (void)id;
        (void)ownerID;
        (void)uncountedID;
    }

    static std::unique_ptr<TestWideRecordClass> FilledObject()
    {
        auto object = DorvCreate<TestWideRecordClass>(nullptr);
        object->record() = Filled();
        return object;
    }

    static const DorvFieldTable<W>& table() { return W::Fields(); }
};

// The object written just after the base record of a snapshot without children: class ID, the
// terminating 0 of the children, the base record.
constexpr qsizetype WideRecordOffset = 4 + 4 + DorvObjectSaveDataType::Size;

TEST_F(WideRecordTest, TableHoldsTwoHundredFields)
{
    EXPECT_EQ(table().fields().size(), 200u);
}

TEST_F(WideRecordTest, XmlRoundTripKeepsEveryFileFieldAndNoRunTimeField)
{
    const auto object = FilledObject();
    const auto copy = XmlRoundTrip(*object);
    ASSERT_TRUE(copy);
    const WideRecord filled = Filled();
    int fileFields = 0;
    for (const auto& field : table()) {
        const bool inFile = field.file != dfr_RunTime;
        fileFields += inFile ? 1 : 0;
        EXPECT_TRUE(field.ops.same(copy->record(), inFile ? filled : table().defaults())) << field.name;
    }
    EXPECT_GT(fileFields, 150);
    EXPECT_EQ(copy->record().F004, QStringLiteral("text 4"));
    EXPECT_EQ(copy->record().F009, 44009.25);
    EXPECT_EQ(copy->record().F010, (TPoint3D{10, 0, -2.5f}));
    EXPECT_EQ(copy->record().F018, static_cast<DorvUndoRedoEditTypeSet>(318));
}

TEST_F(WideRecordTest, SnapshotRoundTripKeepsEveryField)
{
    const auto object = FilledObject();
    const auto copy = SnapshotRoundTrip(*object);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->record() == Filled());
    EXPECT_TRUE(table().Same(copy->record(), Filled()));
}

TEST_F(WideRecordTest, PasteCopiesExactlyTheFieldsWhoseRuleSaysSo)
{
    const auto source = FilledObject();
    const auto target = DorvCreate<TestWideRecordClass>(nullptr);
    source->PastePropertiesTo(*target, true);
    int kept = 0;
    for (const auto& field : table()) {
        const bool copied = field.copy == dcr_Copy;
        kept += copied ? 0 : 1;
        EXPECT_TRUE(field.ops.same(target->record(), copied ? Filled() : table().defaults())) << field.name;
    }
    EXPECT_EQ(kept, 40);
    EXPECT_FALSE(target->Getmodified()) << "a copied field marks nothing";
}

// Names of every length up to past two words of the lookup's hash are found in any case, and a name
// that differs only where the case folding would not fold (an '@' for a '`') or by a letter more is not.
TEST(FieldNameIndex, FindsNamesOfAnyLengthInAnyCaseAndNothingElse)
{
    const QLatin1StringView names[] = {
        QLatin1StringView("A"),          QLatin1StringView("Bc"),       QLatin1StringView("Def"),
        QLatin1StringView("Ghij"),       QLatin1StringView("Klmno"),    QLatin1StringView("Pq@stu"),
        QLatin1StringView("Vwxyzab"),    QLatin1StringView("Cdefghij"), QLatin1StringView("KlmnopqrS"),
        QLatin1StringView("NodeSize_1"),
    };
    std::vector<int> targets;
    for (size_t i = 0; i < std::size(names); ++i) {
        targets.push_back(static_cast<int>(i) * 3);
    }
    field_table_detail::NameIndex index;
    index.Build(names, targets);
    for (size_t i = 0; i < std::size(names); ++i) {
        const QString name = names[i].toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(index.Find(name), targets[i]);
        EXPECT_EQ(index.Find(name.toLower()), targets[i]);
        EXPECT_EQ(index.Find(name.toUpper()), targets[i]);
        EXPECT_EQ(index.Find(name + u'x'), -1);
        EXPECT_EQ(index.Find(name.chopped(1)), -1);
    }
    EXPECT_EQ(index.Find(QStringLiteral("Pq`stu")), -1);
}

TEST_F(WideRecordTest, ReadsAnOlderNameAndNamesInAnyCaseAndCutsALongText)
{
    const auto read = ReadXml<TestWideRecordClass>(
        QStringLiteral("<TestWideRecordClass oldf000=\"-1\" f001=\"42\" F004=\"a text longer than twelve\" "
                       "f195=\"-3.5\"><f010 x=\"3\" Z=\"4\"/></TestWideRecordClass>"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->record().F000);
    EXPECT_EQ(read->record().F001, 42);
    EXPECT_EQ(read->record().F004, QStringLiteral("a text longe"));
    EXPECT_EQ(read->record().F195, -3.5);
    EXPECT_EQ(read->record().F010, (TPoint3D{3, 0, 4}));
}

TEST_F(WideRecordTest, SnapshotCutsATextLongerThanItsWidth)
{
    const auto object = FilledObject();
    object->record().F016 = QStringLiteral("sixteen characters and more");
    const auto copy = SnapshotRoundTrip(*object);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->record().F016, QStringLiteral("sixteen char"));
}

TEST_F(WideRecordTest, RecordOfAnotherSizeRaisesEDBBlobSize)
{
    const auto object = FilledObject();
    const QByteArray snapshot = SnapshotOf(*object);
    const int32_t size = Int32At(snapshot, WideRecordOffset);
    EXPECT_EQ(size, table().RecordSize());
    for (const int32_t wrong : {size - 8, size + 8}) {
        ExpectRecordSizeRefused(snapshot, WideRecordOffset, wrong, QStringLiteral("TestWideRecordClass"));
    }
}

TEST_F(WideRecordTest, WriteRulesAndChangesFollowTheDefaults)
{
    const auto object = DorvCreate<TestWideRecordClass>(nullptr);
    EXPECT_FALSE(object->GethasChanged());
    const QStringList names = AttributeNames(*object);
    EXPECT_FALSE(names.contains(QStringLiteral("F001"))) << "written only when changed";
    EXPECT_TRUE(names.contains(QStringLiteral("F002"))) << "written always";
    EXPECT_FALSE(names.contains(QStringLiteral("F039"))) << "a run-time field";
    // A point element is written with only its changed parts; a spherical value only when changed.
    const QString xml = XmlOf(*object);
    EXPECT_TRUE(ElementNames(xml).contains(QStringLiteral("F010")));
    EXPECT_FALSE(ElementNames(xml).contains(QStringLiteral("F011")));

    object->record().F007 = {hkt_Add};
    EXPECT_FALSE(object->GethasChanged()) << "a run-time field is no change";
    object->record().F001 = 1 + 1;
    EXPECT_TRUE(object->GethasChanged());
    object->record().F001 = 1;
    object->record().F003 = 1.0 + 1e-9;
    EXPECT_FALSE(object->GethasChanged()) << "reals within the tolerance are the same";
}

// -------------------- Owned parts --------------------

std::unique_ptr<TestPartsOwnerClass> OwnerWithTwoItems()
{
    auto owner = DorvCreate<TestPartsOwnerClass>(nullptr);
    for (const int32_t value : {5, 6}) {
        auto item = DorvCreate<TestWideRecordClass>(owner.get());
        item->record().F001 = value;
        owner->items->Add(std::move(item));
    }
    return owner;
}

TEST_F(WideRecordTest, OwnedPartsRoundTripThroughSnapshotAndXml)
{
    const auto owner = OwnerWithTwoItems();
    owner->leaf->Setcolor(0x123456); // a change, so that the file holds the leaf
    owner->leaf->Setname(QStringLiteral("Changed leaf"));
    owner->leaf->value = 2.5;
    const auto fromSnapshot = SnapshotRoundTrip(*owner);
    const auto fromXml = XmlRoundTrip(*owner);
    for (const TestPartsOwnerClass* copy : {fromSnapshot.get(), fromXml.get()}) {
        ASSERT_TRUE(copy);
        ASSERT_TRUE(copy->leaf);
        EXPECT_EQ(copy->leaf->Getparent(), copy);
        EXPECT_EQ(copy->leaf->Getname(), QStringLiteral("Changed leaf"));
        EXPECT_EQ(copy->leaf->value, 2.5);
        ASSERT_EQ(copy->items->count(), 2);
        EXPECT_EQ(copy->items->GetItem(1)->record().F001, 5);
        EXPECT_EQ(copy->items->GetItem(2)->record().F001, 6);
    }
    EXPECT_EQ(fromSnapshot->leaf->Getcolor(), 0x123456);
}

TEST_F(WideRecordTest, SlotWrittenOnlyWhenChangedAndPastedOntoTheTargets)
{
    const auto owner = DorvCreate<TestPartsOwnerClass>(nullptr);
    EXPECT_FALSE(owner->GethasChanged());
    EXPECT_FALSE(ElementNames(XmlOf(*owner)).contains(QStringLiteral("TestLeafClass")));

    owner->leaf->Setcolor(0x654321);
    EXPECT_TRUE(owner->GethasChanged()) << "a changed leaf is a change of its owner";
    EXPECT_TRUE(ElementNames(XmlOf(*owner)).contains(QStringLiteral("TestLeafClass")));

    const auto target = OwnerWithTwoItems();
    TestLeafClass* targetLeaf = target->leaf.get();
    owner->PastePropertiesTo(*target, true);
    EXPECT_EQ(target->leaf.get(), targetLeaf) << "the target keeps its own leaf";
    EXPECT_EQ(targetLeaf->Getcolor(), 0x654321);
}

TEST_F(WideRecordTest, UncountedPartsStayOutOfHasChangedButAreStillWritten)
{
    const auto owner = DorvCreate<TestUncountedOwnerClass>(nullptr);
    ASSERT_TRUE(owner->leaf);
    owner->leaf->Setcolor(0x654321);
    ASSERT_TRUE(owner->leaf->GethasChanged());
    EXPECT_FALSE(owner->GethasChanged()) << "the owner answers from its own state alone";
    EXPECT_TRUE(ElementNames(XmlOf(*owner)).contains(QStringLiteral("TestLeafClass")));

    owner->Setcolor(owner->GetDefaultColor() + 1);
    EXPECT_TRUE(owner->GethasChanged());
}

} // namespace
