#pragma once

// Reads a DXF file with dxflib's own reader, not ours, and keeps what it found.

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// What dxflib's own reader finds in a file, kept apart by where it stands (model space or a block).
struct TDxfReadBack : DL_CreationAdapter
{
    std::set<std::string> layers;
    std::set<std::string> lineTypes;
    std::vector<double> dashes;
    std::set<std::string> blocks;
    std::map<std::string, int> entityCounts; // "model" or the block name
    std::vector<std::string> texts;
    std::vector<DL_TextData> textData;
    std::vector<std::string> entityLayers;
    std::vector<int> polylineFlags;
    int vertices = 0;
    int hatchEdges = 0;
    std::string currentBlock = "model";

    void addLayer(const DL_LayerData& data) override { layers.insert(data.name); }
    void addLinetype(const DL_LinetypeData& data) override { lineTypes.insert(data.name); }
    void addLinetypeDash(double length) override { dashes.push_back(length); }
    void addBlock(const DL_BlockData& data) override
    {
        currentBlock = data.name;
        blocks.insert(data.name);
    }
    void endBlock() override { currentBlock = "model"; }
    void Count()
    {
        ++entityCounts[currentBlock];
        entityLayers.push_back(getAttributes().getLayer());
    }
    void addPolyline(const DL_PolylineData& data) override
    {
        polylineFlags.push_back(data.flags);
        Count();
    }
    void addVertex(const DL_VertexData&) override { ++vertices; }
    void addCircle(const DL_CircleData&) override { Count(); }
    void addArc(const DL_ArcData&) override { Count(); }
    void addHatch(const DL_HatchData&) override { Count(); }
    void addHatchEdge(const DL_HatchEdgeData&) override { ++hatchEdges; }
    void addInsert(const DL_InsertData&) override { Count(); }
    void addText(const DL_TextData& data) override
    {
        texts.push_back(data.text);
        textData.push_back(data);
        Count();
    }
};
