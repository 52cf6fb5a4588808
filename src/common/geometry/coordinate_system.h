#pragma once

// DorvCoordinateSystemClass, a plane with a right-handed set of local axes: local z along the normal,
// local y the in-plane direction nearest the y alignment, local x = y x z. It converts points between
// the global model coordinates and its local ones, which is how items are laid out and drawn on their
// planes, and it draws itself in the 3D view as three labelled arrows. The axes are derived lazily:
// any change of the plane or the alignment marks them stale and the next conversion rebuilds them.

#include "base/dorv_exception.h"
#include "common/core/geometry_types.h"
#include "common/geometry/plane.h"

#include <array>
#include <cstdint>
#include <memory>

class DorvSolidLineClass;

// The local axes cannot be formed: the y alignment lies along the normal or is zero, or the plane has
// no normal.
class InvalidPlaneException : public EDorvException
{
public:
    using EDorvException::EDorvException;
};

struct DorvCoordinateSystemSaveDataType
{
    int32_t Diameter = 0;
    bool CentreLines = false;
    // Kept and saved for the planes that lay their x axis along it; the axes here ignore it.
    TPoint3D XAxisAlignment{0, 0, 0};
    TPoint3D YAxisAlignment{0, 1, 0};
    bool DrawAsCoordinateSystem = true;

    static const DorvFieldTable<DorvCoordinateSystemSaveDataType>& Fields();
};

class DorvCoordinateSystemClass : public DorvDeclaredFields<DorvPlaneClass, DorvCoordinateSystemSaveDataType>
{
public:
    static constexpr const char* InvalidYAxisText = "Y Axis is not defined in coord system.";

    DorvCoordinateSystemClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvCoordinateSystemClass() override;

    // --- Conversions (each rebuilds stale axes first and raises InvalidPlaneException when it cannot)

    // The local (x, y) of a global point; its distance from the plane is dropped.
    TPointF GlobalToLocal(const TPoint3D& point) const;
    TPoint3D LocalToGlobal(const TPoint3D& local) const;
    TPoint3D LocalToGlobal(TPointF local) const;
    TPoint3D GetunitXVector() const;
    TPoint3D GetunitYVector() const;
    TPoint3D GetunitZVector() const;
    // The origin projected onto the plane.
    TPoint3D GetactualOrigin() const;

    // --- Properties (each setter acts only on a change, then marks the system modified and to redraw
    // unless said otherwise)

    int32_t Getdiameter() const { return data_.Diameter; }
    // Also the diameter of the three axis lines.
    void Setdiameter(int32_t diameter);
    bool GetcentreLines() const { return data_.CentreLines; }
    void SetcentreLines(bool centreLines);
    int32_t GetlengthX() const;
    int32_t GetlengthY() const;
    int32_t GetlengthZ() const;
    void SetlengthX(int32_t length);
    void SetlengthY(int32_t length);
    void SetlengthZ(int32_t length);
    const TPoint3D& GetxAxisAlignment() const { return data_.XAxisAlignment; }
    // A change beyond 1e-6 in some coordinate; marks to recalculate, redraw and modified.
    void SetxAxisAlignment(const TPoint3D& alignment);
    const TPoint3D& GetyAxisAlignment() const { return data_.YAxisAlignment; }
    // A change beyond 1e-6 in some coordinate; marks to recalculate and redraw, not modified: the axes
    // follow from the owner's own data.
    void SetyAxisAlignment(const TPoint3D& alignment);
    bool GetdrawAsCoordinateSystem() const { return data_.DrawAsCoordinateSystem; }
    void SetdrawAsCoordinateSystem(bool value) { data_.DrawAsCoordinateSystem = value; }
    // The axis lines x, y, z (index 0, 1, 2).
    DorvSolidLineClass& GetaxisLine(int index) const;

    // --- Overrides

    void CreateOwnedObjects() override;
    // The x, y and z lines before the inherited children.
    void SaveObjects(DorvStream& stream) override;
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override;
    // XAxisAlignment and YAxisAlignment (after the plane's records), each marking the plane to
    // recalculate.
    void RestoreRecord(const QString& recordName, bool firstAttr, const QString& name,
                       const QString& value) override;
    // Solid lines are taken back as the x, y and z lines in turn.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override;
    // The inherited marking and the lines', then the axes to recalculate.
    void SetToRedraw() override;
    void ResetOpenGL() override;
    // Three arrows along the local axes with their symbols, or a plain selectable object.
    void BuildOpenGL(TDorvOpenGLBase& view, const DorvSystemDataClass& systemData) override;
    void RecalculatePlane() override;

protected:
    void AfterCreate() override;

private:
    struct Axes
    {
        TPoint3D actualOrigin;
        TPoint3D ux, uy, uz;
        // Ux, Uy and Uz dotted with the actual origin.
        double dotX = 0, dotY = 0, dotZ = 0;
    };

    // The axes, rebuilt first when stale.
    const Axes& CurrentAxes() const;
    void MarkChanged();
    void DrawAxisLabels(TDorvOpenGLBase& view);

    Axes axes_;
    std::array<std::unique_ptr<DorvSolidLineClass>, 3> lines_;
    int restoreCounter_ = 0;
};
