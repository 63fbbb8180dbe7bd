#pragma once
// The definition of one chart of a user-defined report: series from report variables, categories from
// project files, their labels, the series colours, the chart type, the value axes, the axis-label font,
// the plot rectangle and the chart's size; beside it the lookup tables the report generator fills before
// drawing. It draws itself onto a chart model, moves itself into and out of the chart editor's controls,
// and writes and reads its record of a report-diagram file.
#include "common/chart_model.h"
#include "common/prompt.h"
#include "reports/chart_file_reader.h"
#include "reports/chart_legends.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel::reports {

// The chart editor's controls, as values: lists with their selected index (-1 none), boxes, check boxes.
struct ChartChoice {
    std::vector<std::string> items;
    int index = -1;
};

struct GraphEditor {
    ChartChoice TextOrientCatLabel, GraphType, VariableList, SelectedFile, DefStapleInfoChoise;
    ChartChoice SelectedSerie, SelectedFileIndex, SerieInfo;
    std::string SerieCount, FileCount, DefStapleInfo, FontNameList, GFontSize;
    struct Box {
        std::string text;
        bool visible = true;
        bool enabled = true;
    } SerieInfoText;
    bool DefStapleInfoEnabled = true;
    bool SerieAutoColor = false;
    std::int32_t SerieColor = 0;
    std::array<std::string, 4> PictureboxSize, PictureBoxScale, Axis1, Axis2;
    std::array<bool, 4> Axis1Auto{}, Axis2Auto{};
    bool ScaleAuto = false, GFontBold = false, GFontItalic = false, GFontUnderLine = false,
         GFontStrikeThrue = false, UsePrimAxis = false, UseSecAxis = false, AutoCatLabel = false,
         UseCatAxis = false, Legent = false, Stacking = false;
    bool PrimAxisHideVisible = false, SecAxisHideVisible = false;
    LegendEditor legends;
    // The series colours the editor's chart now shows (series from 1), for series with automatic colour.
    std::vector<std::int32_t> shownSeriesColors;
};

// The value scale a chart chooses for its value axis when it places it itself.
ValueScale automaticScale(const ChartModel &chart);

// The chart type texts in the editor's order; GraphType is the position.
const std::vector<std::string> &graphTypeTexts();
// The control's chart type of a GraphType; nothing outside 0..11.
std::optional<ChartType> chartTypeOf(int graphType);

class Graph {
public:
    static constexpr int kMaxSeries = 64;
    static constexpr int kMaxFiles = 20;
    static constexpr int kEntries = 66;
    static constexpr int kFileLabels = 21;

    Graph();

    std::string LegendName;
    int Stacking = 0;
    std::int32_t GraphType = 9;
    int VariablelistDataMax = 0;
    int FilelistDataMax = 0;
    int FileParameterDataMax = 0;
    int SerieLegent = 0;
    int SeriePresent = 1;
    int FilePresent = 0;
    int UsePrimAxis = 0;
    int UseSecAxis = 0;
    int UseCatAxis = 0;
    int CatAxLabAuto = 0;
    int CatAxLabOrient = 0;
    int ScaleAuto = 1;
    // The titles of the primary and the secondary value axis; "" draws none.
    std::string PrimAxisTitle, SecAxisTitle;

    int serieCount() const { return SerieCount_; }
    int fileCount() const { return FileCount_; }
    // Counts as the editor enters them: false, and nothing changed, outside 0..64 series or 0..20 files.
    bool setSerieCount(int count);
    bool setFileCount(int count);

    std::string FontName;
    float Fontsize = 0;
    std::int32_t FontEffekt = 0; // bit 256 strike-through, bit 512 underline
    std::int32_t FontColor = 0;
    std::int32_t FontStyle = 0; // bit 1 bold, bit 2 italic

    // Slots Maximum, Minimum, MajorDivision, MinorDivision.
    std::array<int, 4> PrimAxisAuto{}, SecAxisAuto{}, CatAxisAuto{};
    std::array<float, 4> PrimAxisValue{}, SecAxisValue{}, CatAxisValue{};
    // MinX, MinY, MaxX, MaxY of the plot; Left, Top, Width, Height of the chart in twips.
    std::array<float, 4> ScalesValues{0, 0, 8000, 5000};
    std::array<float, 4> Size{0, 0, 9000, 6000};

    // Lookup tables of the report generator.
    void SetVariablelistData(int index, std::string value);
    void SetFilelistData(int index, std::string value);
    void SetFileParameterData(int index, std::string value);
    void SetNameVariable(int index, std::string value);
    void SetFileData(int i, int j, std::string value);
    void SetVariableValue(int i, int j, std::string value);
    const std::string &GetVariableValue(int i, int j) const;
    // The series, from 1, whose variable name is none of the report's variables: drawn, they stay empty.
    std::vector<int> unboundSeries() const;

    // A series or file index made valid: missing, 0 or less, or 65 and more become the present one (or 1).
    void ChckSerieIndex(std::optional<int> &index) const;
    void ChckFileIndex(std::optional<int> &index) const;

    // Indexed properties; the index is made valid first (SerieRefText by the series rule, every other by
    // the file rule), and an index above the table is vb::SubscriptOutOfRange.
    int &SerieRefIndex(int index);
    std::string &SerieRefText(int index);
    std::string &SerieInfoText(int index);
    int &SerieInfoIndex(int index);
    int &FileRefIndex(int index);
    std::string &FileRefText(int index);
    int &FileInfoIndex(int index);
    std::string &FileInfoText(int index);
    std::string &FileInfoData(int index);
    std::int32_t &SerieFillColor(int index);
    int &SerieFillColorAuto(int index);
    // Slot 1..4 of the plot rectangle; another sort is vb::SubscriptOutOfRange.
    float &Scales(int sort);
    // Entry (file row, series column) of the data table; vb::SubscriptOutOfRange before SetData or outside.
    const ChartCell &Datatograph(int i, int j) const;

    void SetSize(double left, double top, double width, double height);
    void SetScale(double minX, double minY, double maxX, double maxY);
    void StoreFont(const std::string &name, std::optional<double> size = {},
                   std::optional<double> effekt = {}, std::optional<double> color = {},
                   std::optional<double> style = {});

    // The data table: row 0 series titles, column 0 file labels, numbers elsewhere.
    void SetData();
    // Draws the definition onto the chart; a GraphType outside 0..11 shows "Error! code 2004-389-12"
    // and the drawing goes on with the chart's type.
    void DrawGraph(ChartModel &chart, const Legends &legend, Prompt &prompt);

    // Editor binding.
    void SetSelectebly(GraphEditor &form) const;
    void SetDataToForm(GraphEditor &form, const Legends &legend, const ChartModel &shown, Prompt &prompt);
    void ViewSerieStart(GraphEditor &form, int startObject);
    void ViewFileStart(GraphEditor &form);
    void ViewSerie(GraphEditor &form, int s);
    void ViewFile(GraphEditor &form, int f);
    void SetXaxis(int nr, GraphEditor &form, const ChartModel &shown);

    // The record as UTF-8 lines.
    void Save(std::vector<std::string> &lines) const;
    // Reads the record from a reader that holds the file. A series count outside 0..64 or a file count
    // outside 0..20 is refused with ChartFileError before anything changes; a number that does not fit
    // raises vb::Overflow with the definition unchanged.
    void load(FileReader &reader, char splitsign = kSplitSign);

private:
    int SerieCount_ = 4;
    int FileCount_ = 0;

    struct Serie {
        int refIndex = 0;
        std::string refText;
        int fillColorAuto = 0;
        std::int32_t fillColor = 0;
        int infoIndex = 0;
        std::string infoText;
    };
    struct File {
        int refIndex = 0;
        std::string refText;
        int infoIndex = 0;
        std::string infoText;
    };
    std::array<Serie, kEntries> series_;
    std::array<File, kEntries> files_;
    std::array<std::string, kFileLabels> fileInfoData_;

    std::vector<std::string> variablelistData_, nameVariable_, filelistData_, fileParameterData_;
    std::vector<std::string> variableValue_; // rows -10..100 by columns 0..100
    std::vector<std::string> fileData_;      // 0..100 by 0..100
    ChartDataArray dataTable_;
    bool hasDataTable_ = false;

    int fileIndex(int index) const;
    int serieIndex(int index) const;
    std::string fileLabel(int f) const;
};

// The report-diagram file: the chart record, then the legends record, written atomically in Windows-1252.
// False with a message when it cannot be written.
bool saveReportDiagram(const std::filesystem::path &file, const Graph &graph, const Legends &legends,
                       Prompt &prompt);
// Reads the file into the reader, then the chart and its legends. A file that is missing, too long or
// damaged shows why and leaves the chart and the legends as they were. True when both were read.
bool loadReportDiagram(const std::filesystem::path &file, FileReader &reader, Graph &graph, Legends &legends,
                       Prompt &prompt);

} // namespace qel::reports
