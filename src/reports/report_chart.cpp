/*
 * Turns a report's values into a chart and its editor view, and stores the diagram as text
 * records. Callers fill the lookup lists and the value grid; SetData joins them with the series
 * and file choices into a table, and DrawGraph passes that table with axes, fonts and legend to a
 * ChartModel. The editor methods share the same series and file entries and move SeriePresent and
 * FilePresent, so showing an entry also changes the graph. SetSelectebly has to fill the editor's
 * lists before SetDataToForm selects in them. Loading works on copies and replaces the graph only
 * on success.
 */
#include "reports/report_chart.h"

#include "common/number_input.h"
#include "platform/text_file.h"
#include "platform/vb.h"
#include "reports/chart_record_text.h"

#include <algorithm>
#include <type_traits>

namespace qel::reports {

namespace {

constexpr int kLookupLast = 99;
constexpr int kNameLast = 100;
// Value rows run from -10 to 100. Rows 0 and up hold the values of the variables, while the
// negative rows hold texts that can label a file, see fileLabel.
constexpr int kValueFirstRow = -10;
constexpr int kValueLast = 100;
constexpr int kValueColumns = kValueLast + 1;

// The position in this list is what CatAxLabOrient stores. The next table translates it to the
// chart's own number, so both must keep the same order: "Down" is 0 here and 3 in the chart,
// "Vertical" is 3 here and 1 there.
const std::vector<std::string> kOrientTexts{"Down", "Horizontal", "Up", "Vertical"};
const std::vector<int> kOrientToChart{3, 0, 2, 1};
// A file's infoIndex is the position here plus one. From the third text on, that number also
// selects a row of the value grid, so inserting or moving a text changes which value is shown for
// saved diagrams.
const std::vector<std::string> kFileLabelTexts{"Use text below",           "Filename",
                                               "Filename's id mission nr", "Filename's id project",
                                               "Filename's id costumer",   "Filename's id costumer ref",
                                               "Filename's id our ref",    "Filename's id description",
                                               "Filename's id date"};

// Checked access for the lookup lists: an index below 0 or past the end throws instead of reaching
// outside the vector. Indexes read from a diagram file get here unchecked, so this is where a bad
// one is caught.
template <class T> T &at(std::vector<T> &v, int i) {
    if (i < 0 || i >= static_cast<int>(v.size()))
        throw vb::SubscriptOutOfRange();
    return v[static_cast<std::size_t>(i)];
}
template <class T> const T &at(const std::vector<T> &v, int i) {
    if (i < 0 || i >= static_cast<int>(v.size()))
        throw vb::SubscriptOutOfRange();
    return v[static_cast<std::size_t>(i)];
}

// Keeps the highest index ever set. It never goes down, so writing an empty text to the last entry
// does not shorten the loops that run up to the maximum.
void setMax(int index, int &max) {
    if (index > max)
        max = index;
}

// A value of the report: either decimal sign; a text beyond the Double range counts as no number.
double reportNumber(const std::string &text) {
    try {
        return ValDot(text);
    } catch (const vb::Overflow &) {
        return 0;
    }
}

std::string numberText(int v) {
    return std::to_string(v);
}

// Selects the first item equal to the text and gives its 1-based position: a match on item 0 sets
// position to 1. Without a match the first item is selected but position keeps its old value, so
// the caller's reference is not changed by a mere fallback.
void selectFirstEqual(ChartChoice &list, const std::string &text, int &position) {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i] == text) {
            list.index = static_cast<int>(i);
            position = static_cast<int>(i) + 1;
            return;
        }
    }
    if (!list.items.empty())
        list.index = 0;
}

} // namespace

const std::vector<std::string> &graphTypeTexts() {
    static const std::vector<std::string> texts{"3D Bar",         "2D Bar",         "3D Line", "2D Line",
                                                "3D Area",        "2D Area",        "3D Step", "2D Step",
                                                "3D Combination", "2D Combination", "2D Pie",  "2D XY"};
    return texts;
}

// The order must match graphTypeTexts, because GraphType is the position in both: 0 is "3D Bar"
// and Bar3D, 10 is "2D Pie" and Pie2D. A number outside 0 to 11 gives no type, which DrawGraph
// reports.
std::optional<ChartType> chartTypeOf(int graphType) {
    static const ChartType types[] = {ChartType::Bar3D,         ChartType::Bar2D,  ChartType::Line3D,
                                      ChartType::Line2D,        ChartType::Area3D, ChartType::Area2D,
                                      ChartType::Step3D,        ChartType::Step2D, ChartType::Combination3D,
                                      ChartType::Combination2D, ChartType::Pie2D,  ChartType::XY2D};
    if (graphType < 0 || graphType > 11)
        return std::nullopt;
    return types[graphType];
}

// Asks a copy of the chart with automatic scaling switched on, so the scale comes out as the chart
// would choose it even when the given chart has a fixed one, and that chart stays as it is.
ValueScale automaticScale(const ChartModel &chart) {
    ChartModel automatic = chart;
    automatic.valueScale.Auto = true;
    return automatic.drawnScale();
}

// The lists get their full size here and are not resized by the setters, which is why those can
// check an index against the vector's size. The value grid is one flat vector of 111 rows by 101
// columns.
Graph::Graph()
    : variablelistData_(kLookupLast + 1), nameVariable_(kNameLast + 1), filelistData_(kLookupLast + 1),
      fileParameterData_(kLookupLast + 1),
      variableValue_(static_cast<std::size_t>((kValueLast - kValueFirstRow + 1) * kValueColumns)),
      fileData_(static_cast<std::size_t>(kValueColumns * kValueColumns)) {
    for (int i = 0; i < kEntries; ++i) {
        series_[static_cast<std::size_t>(i)].refText = "Serie " + std::to_string(i);
        files_[static_cast<std::size_t>(i)].refText = "Value " + std::to_string(i);
    }
    // Series 1 to 7 get a starting colour each, series 1 taking the first. Entry 0 and the series
    // above 7 keep the default of their field.
    const std::int32_t colours[] = {255, 65280, 16711680, 65535, 16711935, 16776960, 16777215};
    for (int i = 1; i <= 7; ++i)
        series_[static_cast<std::size_t>(i)].fillColor = colours[i - 1];
}

// A count outside 0 to kMaxSeries is refused and the old count stays. The loops over series_ rely
// on this limit and index the entries without a check of their own.
bool Graph::setSerieCount(int count) {
    if (count < 0 || count > kMaxSeries)
        return false;
    SerieCount_ = count;
    return true;
}

bool Graph::setFileCount(int count) {
    if (count < 0 || count > kMaxFiles)
        return false;
    FileCount_ = count;
    return true;
}

void Graph::SetVariablelistData(int index, std::string value) {
    at(variablelistData_, index) = std::move(value);
    setMax(index, VariablelistDataMax);
}

// Lists the series whose text equals no variable name. It compares as SetData does, exactly and
// from entry 1 on, so a series named here is one for which SetData would leave refIndex at 0.
std::vector<int> Graph::unboundSeries() const {
    std::vector<int> unbound;
    for (int s = 1; s <= SerieCount_; ++s) {
        const std::string &name = series_[static_cast<std::size_t>(s)].refText;
        bool bound = false;
        // Entry 0 is passed over because refIndex 0 means that no variable was found.
        for (int v = 1; v <= VariablelistDataMax && !bound; ++v)
            bound = at(variablelistData_, v) == name;
        if (!bound)
            unbound.push_back(s);
    }
    return unbound;
}

// Slot 0 counts in this list, unlike in the variable list: a file's refIndex is 1-based, and
// refIndex 1 reads slot 0.
void Graph::SetFilelistData(int index, std::string value) {
    at(filelistData_, index) = std::move(value);
    setMax(index, FilelistDataMax);
}

void Graph::SetFileParameterData(int index, std::string value) {
    at(fileParameterData_, index) = std::move(value);
    setMax(index, FileParameterDataMax);
}

// The index is the variable's number, the same as in variablelistData_, so that a series can find
// its display name through refIndex. No maximum is kept for this list.
void Graph::SetNameVariable(int index, std::string value) {
    at(nameVariable_, index) = std::move(value);
}

void Graph::SetFileData(int i, int j, std::string value) {
    if (i < 0 || i > kValueLast || j < 0 || j > kValueLast)
        throw vb::SubscriptOutOfRange();
    // The rows lie one after the other, 101 cells each: i = 2 and j = 3 give cell 205. Without the
    // range check above, a j of 101 would silently land in the next row.
    fileData_[static_cast<std::size_t>(i * kValueColumns + j)] = std::move(value);
}

void Graph::SetVariableValue(int i, int j, std::string value) {
    if (i < kValueFirstRow || i > kValueLast || j < 0 || j > kValueLast)
        throw vb::SubscriptOutOfRange();
    // The row is shifted by 10 so that row -10 starts at cell 0. Row -1, column 4 becomes 9 * 101
    // + 4 = 913. GetVariableValue must use the same formula.
    variableValue_[static_cast<std::size_t>((i - kValueFirstRow) * kValueColumns + j)] = std::move(value);
}

const std::string &Graph::GetVariableValue(int i, int j) const {
    if (i < kValueFirstRow || i > kValueLast || j < 0 || j > kValueLast)
        throw vb::SubscriptOutOfRange();
    return variableValue_[static_cast<std::size_t>((i - kValueFirstRow) * kValueColumns + j)];
}

// Replaces a missing or out of range index by the present series, or by 1 when the present one is
// out of range itself. With SeriePresent 3 an index of 0 becomes 3; with SeriePresent 0 it becomes
// 1. The result is at least 1, so entry 0 is not reached this way.
void Graph::ChckSerieIndex(std::optional<int> &index) const {
    if (!index)
        index = SeriePresent;
    if (*index <= 0 || *index >= kMaxSeries + 1)
        index = SeriePresent >= 1 && SeriePresent <= kMaxSeries ? SeriePresent : 1;
}

void Graph::ChckFileIndex(std::optional<int> &index) const {
    if (!index)
        index = FilePresent;
    if (*index <= 0 || *index >= kMaxSeries + 1)
        index = FilePresent >= 1 && FilePresent <= kMaxSeries ? FilePresent : 1;
}

int Graph::serieIndex(int index) const {
    std::optional<int> i = index;
    ChckSerieIndex(i);
    return *i;
}

// A bad index is redirected, not rejected: with FilePresent 2, FileRefText(0) returns the text of
// file 2, and a write through that reference changes file 2.
int Graph::fileIndex(int index) const {
    std::optional<int> i = index;
    ChckFileIndex(i);
    return *i;
}

int &Graph::SerieRefIndex(int index) {
    return series_[static_cast<std::size_t>(fileIndex(index))].refIndex;
}
std::string &Graph::SerieRefText(int index) {
    return series_[static_cast<std::size_t>(serieIndex(index))].refText;
}
std::string &Graph::SerieInfoText(int index) {
    return series_[static_cast<std::size_t>(fileIndex(index))].infoText;
}
int &Graph::SerieInfoIndex(int index) {
    return series_[static_cast<std::size_t>(fileIndex(index))].infoIndex;
}
int &Graph::FileRefIndex(int index) {
    return files_[static_cast<std::size_t>(fileIndex(index))].refIndex;
}
std::string &Graph::FileRefText(int index) {
    return files_[static_cast<std::size_t>(fileIndex(index))].refText;
}
int &Graph::FileInfoIndex(int index) {
    return files_[static_cast<std::size_t>(fileIndex(index))].infoIndex;
}
std::string &Graph::FileInfoText(int index) {
    return files_[static_cast<std::size_t>(fileIndex(index))].infoText;
}
std::string &Graph::FileInfoData(int index) {
    const int i = fileIndex(index);
    // The label texts have their own array with kFileLabels entries, so an index that fits files_
    // still needs this second check.
    if (i >= kFileLabels)
        throw vb::SubscriptOutOfRange();
    return fileInfoData_[static_cast<std::size_t>(i)];
}
std::int32_t &Graph::SerieFillColor(int index) {
    return series_[static_cast<std::size_t>(fileIndex(index))].fillColor;
}
int &Graph::SerieFillColorAuto(int index) {
    return series_[static_cast<std::size_t>(fileIndex(index))].fillColorAuto;
}

// The sorts 1 to 4 are the left, top, right and bottom values in the order SetScale stores them:
// minX, minY, maxX, maxY.
float &Graph::Scales(int sort) {
    if (sort < 1 || sort > 4)
        throw vb::SubscriptOutOfRange();
    return ScalesValues[static_cast<std::size_t>(sort - 1)];
}

const ChartCell &Graph::Datatograph(int i, int j) const {
    // There is no table until SetData has run once, either directly or through DrawGraph. Later
    // changes to the values show up here only after it runs again.
    if (!hasDataTable_)
        throw vb::SubscriptOutOfRange();
    return dataTable_.at(i, j);
}

void Graph::SetSize(double left, double top, double width, double height) {
    Size = {vb::toSingle(left), vb::toSingle(top), vb::toSingle(width), vb::toSingle(height)};
}

void Graph::SetScale(double minX, double minY, double maxX, double maxY) {
    ScalesValues = {vb::toSingle(minX), vb::toSingle(minY), vb::toSingle(maxX), vb::toSingle(maxY)};
}

// Changes only what is given: an empty name or a missing number keeps the stored setting, so a
// caller can alter the size alone.
void Graph::StoreFont(const std::string &name, std::optional<double> size, std::optional<double> effekt,
                      std::optional<double> color, std::optional<double> style) {
    if (!name.empty())
        FontName = name;
    if (size)
        Fontsize = vb::toSingle(*size);
    if (effekt)
        FontEffekt = vb::CLng(*effekt);
    if (color)
        FontColor = vb::CLng(*color);
    if (style)
        FontStyle = vb::CLng(*style);
}

// ---- Drawing ------------------------------------------------------------------------------------------

std::string Graph::fileLabel(int f) const {
    // Finds the category text of a file from infoIndex: 1 is the file's own text, 2 its name in
    // the file list, and 3 or more a negative row of the value grid. With infoIndex 3 and refIndex
    // 2 it reads row -1, column 1; infoIndex 9 reads row -7. Zero or less gives an empty label.
    const File &file = files_[static_cast<std::size_t>(f)];
    const int r = file.refIndex;
    const int k = file.infoIndex;
    if (k == 1) {
        if (f >= kFileLabels)
            throw vb::SubscriptOutOfRange();
        return fileInfoData_[static_cast<std::size_t>(f)];
    }
    // refIndex is 1-based and the list starts at slot 0. A file whose refIndex is still 0 asks for
    // slot -1 and throws.
    if (k == 2)
        return at(filelistData_, r - 1);
    if (k > 2)
        return GetVariableValue(2 - k, r - 1);
    return {};
}

// Builds the chart's table with one row per file and one column per series. Row 0 holds the series
// titles and column 0 the file labels, so the values start at row 1, column 1. The table is
// finished in a local before it replaces the old one, so a throw on the way keeps the previous
// table, though the refIndex values found so far have already changed.
void Graph::SetData() {
    if (SerieCount_ < 0 || FileCount_ < 0)
        throw vb::SubscriptOutOfRange();
    ChartDataArray table;
    table.ReDim(FileCount_, SerieCount_);
    std::vector<std::string> titles(static_cast<std::size_t>(SerieCount_ + 1));
    for (int s = 1; s <= SerieCount_; ++s) {
        Serie &serie = series_[static_cast<std::size_t>(s)];
        // The number is looked up again on every call, because the variable list may have changed
        // since the last one. A name that is no longer there leaves 0, and the series then reads
        // row 0 of the grid.
        serie.refIndex = 0;
        for (int v = 1; v <= VariablelistDataMax; ++v) {
            if (at(variablelistData_, v) == serie.refText) {
                serie.refIndex = v;
                break;
            }
        }
        // Only the choices 2, own text, and 3, the variable's name, give a title; any other
        // infoIndex leaves it empty.
        if (serie.infoIndex == 2)
            titles[static_cast<std::size_t>(s)] = serie.infoText;
        else if (serie.infoIndex == 3)
            titles[static_cast<std::size_t>(s)] = at(nameVariable_, serie.refIndex);
    }
    for (int f = 1; f <= FileCount_; ++f) {
        table.at(f, 0) = fileLabel(f);
        const int r = files_[static_cast<std::size_t>(f)].refIndex;
        // The series selects the row and the file the column: a series bound to variable 3 and a
        // file with refIndex 2 read row 3, column 1. A text that is too large for a Double becomes
        // 0 instead of stopping the drawing.
        for (int s = 1; s <= SerieCount_; ++s)
            table.at(f, s) =
                reportNumber(GetVariableValue(series_[static_cast<std::size_t>(s)].refIndex, r - 1));
    }
    for (int s = 0; s <= SerieCount_; ++s)
        table.at(0, s) = titles[static_cast<std::size_t>(s)];
    dataTable_ = std::move(table);
    hasDataTable_ = true;
}

// SetData comes first, so if it throws, the chart passed in still shows its former content. After
// that the chart is rebuilt from a fresh model, and nothing set on it earlier survives.
void Graph::DrawGraph(ChartModel &chart, const Legends &legend, Prompt &prompt) {
    SetData();
    chart = ChartModel{};
    chart.backdropFilled = true;
    chart.backdropColor = {255, 255, 255};
    // A graph without series ends as an empty white chart, with no message.
    if (SerieCount_ <= 0)
        return;
    // An unknown GraphType is reported, but drawing goes on with the type a new ChartModel has.
    if (auto type = chartTypeOf(GraphType))
        chart.chartType = *type;
    else
        prompt.messageBox("Error! code 2004-389-12");
    chart.stacking = Stacking != 0;
    chart.setChartData(dataTable_);
    // The looks are set only when the chart has a column for each series, so series(i) is not
    // asked for one that it lacks. This must follow setChartData, which supplies the columns.
    if (chart.columnCount() >= SerieCount_) {
        for (int i = 1; i <= SerieCount_; ++i) {
            SeriesLook &look = chart.series(i);
            look.brushStyle = BrushStyle::Solid;
            look.fillColor = Colorit(series_[static_cast<std::size_t>(i)].fillColor);
            look.edgeColor = {0, 0, 0};
        }
        chart.plotOutlined = true;
        chart.plotOutlineColor = {0, 0, 0};
    }
    ChartFont font;
    font.name = FontName;
    font.size = Fontsize;
    font.style = FontStyle;
    chart.categoryLabels.font = font;
    chart.categoryLabels.autoPlace = CatAxLabAuto != 0;
    // An orientation outside the table is skipped and the chart keeps its default, which also
    // protects the index into kOrientToChart.
    if (CatAxLabOrient >= 0 && CatAxLabOrient <= 3)
        chart.categoryLabels.orientation = kOrientToChart[static_cast<std::size_t>(CatAxLabOrient)];
    // The secondary axis is drawn only while it is in use; each value axis carries its title.
    chart.secondAxisHidden = UseSecAxis == 0;
    chart.valueAxisTitle = PrimAxisTitle;
    chart.secondValueAxisTitle = SecAxisTitle;
    chart.valueLabels.font = font;
    chart.secondValueLabels.font = font;
    // A fixed plot area takes the four values as SetScale stored them: minX, minY, maxX, maxY.
    if (ScaleAuto == 0) {
        chart.plotRectAuto = false;
        chart.plotRect = {ScalesValues[0], ScalesValues[1], ScalesValues[2], ScalesValues[3]};
    }
    // The four slots of an axis are maximum, minimum, major division and minor division. SetXaxis
    // fills them in this order, so the two have to change together.
    auto fixed = [](const std::array<float, 4> &v) {
        ValueScale scale;
        scale.Auto = false;
        scale.Maximum = v[0];
        scale.Minimum = v[1];
        scale.MajorDivision = vb::CInt(v[2]);
        scale.MinorDivision = vb::CInt(v[3]);
        return scale;
    };
    // Without its own primary axis the chart gets a uniform axis and valueScale stays at the
    // model's default.
    if (UsePrimAxis != 0)
        chart.valueScale = fixed(PrimAxisValue);
    else
        chart.uniformAxis = true;
    if (UseSecAxis != 0)
        chart.secondValueScale = fixed(SecAxisValue);
    // The legend's name doubles as the switch: an empty LegendName means that no legend is shown.
    if (!LegendName.empty())
        legend.SetToChart(chart);
    else
        chart.showLegend = false;
}

// ---- Editor binding -----------------------------------------------------------------------------------

void Graph::SetSelectebly(GraphEditor &form) const {
    // An index of -1 means that nothing is selected yet; SetDataToForm makes the selection
    // afterwards and compares against the number of items filled in here.
    form.TextOrientCatLabel = {kOrientTexts, -1};
    form.GraphType = {graphTypeTexts(), -1};
    form.VariableList = {};
    // The list starts with variable 1, so list position 0 stands for refIndex 1. That is the
    // offset selectFirstEqual adds.
    for (int v = 1; v <= VariablelistDataMax; ++v)
        form.VariableList.items.push_back(at(variablelistData_, v));
    form.SelectedFile = {};
    // The file list starts with slot 0, and here too position 0 goes with refIndex 1.
    for (int f = 0; f <= FilelistDataMax; ++f)
        form.SelectedFile.items.push_back(at(filelistData_, f));
    form.DefStapleInfoChoise = {kFileLabelTexts, -1};
}

void Graph::SetDataToForm(GraphEditor &form, const Legends &legend, const ChartModel &shown, Prompt &prompt) {
    // With the lists not filled yet, the size is 0 and the message appears for GraphType 0 as
    // well. A negative type leaves the choice unselected.
    if (static_cast<int>(form.GraphType.items.size()) > GraphType)
        form.GraphType.index = GraphType >= 0 ? GraphType : -1;
    else
        prompt.messageBox("No list of graphs");
    form.SerieCount = numberText(SerieCount_);
    ViewSerieStart(form, SeriePresent);
    form.FileCount = numberText(FileCount_);
    if (FilePresent < 1)
        FilePresent = 1;
    // This selects file 1 through ViewFile, so FilePresent is 1 after the form has been filled,
    // whatever it was before.
    ViewFileStart(form);
    for (std::size_t k = 0; k < 4; ++k) {
        form.PictureboxSize[k] = wholeText(Size[k]);
        form.PictureBoxScale[k] = wholeText(ScalesValues[k]);
    }
    form.ScaleAuto = ScaleAuto != 0;
    form.FontNameList = FontName;
    form.GFontSize = singleText(Fontsize);
    // Style and effect are bit sets: a FontStyle of 3 ticks both bold and italic, and a FontEffekt
    // of 768 ticks both underline and strike-through.
    form.GFontBold = (FontStyle & 1) != 0;
    form.GFontItalic = (FontStyle & 2) != 0;
    form.GFontUnderLine = (FontEffekt & 512) != 0;
    form.GFontStrikeThrue = (FontEffekt & 256) != 0;
    // The boxes must be filled before the SetXaxis calls below, since SetXaxis reads them back
    // into the graph. Called earlier, it would replace the stored axis values by whatever the form
    // held.
    for (std::size_t k = 0; k < 4; ++k) {
        form.Axis1Auto[k] = PrimAxisAuto[k] != 0;
        form.Axis1[k] = singleText(PrimAxisValue[k]);
        form.Axis2Auto[k] = SecAxisAuto[k] != 0;
        form.Axis2[k] = singleText(SecAxisValue[k]);
    }
    form.UsePrimAxis = UsePrimAxis != 0;
    form.PrimAxisHideVisible = UsePrimAxis == 0;
    SetXaxis(1, form, shown);
    form.UseSecAxis = UseSecAxis != 0;
    form.AutoCatLabel = CatAxLabAuto != 0;
    if (CatAxLabOrient >= 0 && static_cast<int>(form.TextOrientCatLabel.items.size()) > CatAxLabOrient)
        form.TextOrientCatLabel.index = CatAxLabOrient;
    form.SecAxisHideVisible = UseSecAxis == 0;
    SetXaxis(2, form, shown);
    form.UseCatAxis = UseCatAxis != 0;
    legend.ListAll(form.legends, 0);
    form.Legent = !LegendName.empty();
    form.Stacking = Stacking != 0;
}

void Graph::ViewSerieStart(GraphEditor &form, int startObject) {
    form.SelectedSerie = {};
    for (int i = 1; i <= SerieCount_; ++i)
        form.SelectedSerie.items.push_back("Serie " + std::to_string(i));
    // A start outside 1 to SerieCount_ falls back to the first series. ViewSerie then stores the
    // chosen one in SeriePresent.
    form.SelectedSerie.index = startObject >= 1 && startObject <= SerieCount_ ? startObject - 1 : 0;
    ViewSerie(form, form.SelectedSerie.index + 1);
}

void Graph::ViewFileStart(GraphEditor &form) {
    form.FileCount = numberText(FileCount_);
    form.SelectedFileIndex = {};
    // A graph without files is given one, so that there is a File 1 to show. This changes the
    // graph itself, and a later Save writes a count of 1.
    if (FileCount_ < 1)
        FileCount_ = 1;
    for (int i = 1; i <= FileCount_; ++i)
        form.SelectedFileIndex.items.push_back("File " + std::to_string(i));
    form.SelectedFileIndex.index = 0;
    ViewFile(form, 1);
}

// Shows one series and makes it the present one, to which the accessors fall back when given a bad
// index.
void Graph::ViewSerie(GraphEditor &form, int s) {
    if (s < 0 || s >= kEntries)
        throw vb::SubscriptOutOfRange();
    Serie &serie = series_[static_cast<std::size_t>(s)];
    SeriePresent = s;
    form.SerieAutoColor = serie.fillColorAuto != 0;
    // With automatic colour the form shows what the drawn chart uses, series 1 being the first
    // entry. If the chart has no colour for the series, the stored fill colour is shown.
    if (serie.fillColorAuto != 0 && s >= 1 && s <= static_cast<int>(form.shownSeriesColors.size()))
        form.SerieColor = form.shownSeriesColors[static_cast<std::size_t>(s - 1)];
    else
        form.SerieColor = serie.fillColor;
    // This can write to the graph: when the name is found, refIndex is set to its position in the
    // list. The variable's name is read just below with that number, so the order matters.
    selectFirstEqual(form.VariableList, serie.refText, serie.refIndex);
    const std::string name = at(nameVariable_, serie.refIndex);
    form.SerieInfo = {{"No text", "Use text below", name}, -1};
    // The choices 1 to 3 become positions 0 to 2. Zero or less selects nothing, and a number above
    // 3 falls back to "No text".
    form.SerieInfo.index = serie.infoIndex <= 3 ? std::max(serie.infoIndex - 1, -1) : 0;
    switch (serie.infoIndex) {
    case 1:
        form.SerieInfoText = {"", false, false};
        break;
    case 2:
        form.SerieInfoText = {serie.infoText, true, true};
        break;
    case 3:
        form.SerieInfoText = {name, true, false};
        break;
    // Any other infoIndex leaves the text box as the previously shown series left it.
    default:
        break;
    }
}

void Graph::ViewFile(GraphEditor &form, int f) {
    if (f < 0 || f >= kEntries)
        throw vb::SubscriptOutOfRange();
    File &file = files_[static_cast<std::size_t>(f)];
    FilePresent = f;
    // A file that was never bound gets the first entry, because refIndex - 1 is used as an index
    // below and would otherwise be -1.
    if (file.refIndex < 1)
        file.refIndex = 1;
    ChartChoice &list = form.SelectedFile;
    // When refIndex points past the list, the form shows the first item but the file keeps its
    // number. An empty list gets a "noData" item so that something can be selected.
    if (static_cast<int>(list.items.size()) > file.refIndex - 1)
        list.index = file.refIndex - 1;
    else if (!list.items.empty())
        list.index = 0;
    else {
        list.items.push_back("noData");
        list.index = 0;
    }
    ChartChoice &choice = form.DefStapleInfoChoise;
    if (file.infoIndex <= static_cast<int>(choice.items.size()))
        choice.index = file.infoIndex - 1;
    else if (!choice.items.empty())
        choice.index = 0;
    // From here on the entry shown decides, not infoIndex: an infoIndex of 12 with nine choices
    // selects the first one, so k is 1. An infoIndex of 0 gives position -1 and k = 0.
    const int k = choice.index + 1;
    if (k < 1) {
        // No label chosen: the chart shows none either.
        form.DefStapleInfo.clear();
        form.DefStapleInfoEnabled = false;
    } else if (k == 1) {
        if (f >= kFileLabels)
            throw vb::SubscriptOutOfRange();
        form.DefStapleInfo = fileInfoData_[static_cast<std::size_t>(f)];
        form.DefStapleInfoEnabled = true;
    } else if (k == 2) {
        form.DefStapleInfo = at(filelistData_, file.refIndex - 1);
        form.DefStapleInfoEnabled = false;
    } else {
        // Uses the same mapping as fileLabel, so the editor previews the text the chart will
        // carry: k = 3 reads row -1. Texts looked up like this are not open for editing.
        form.DefStapleInfo = GetVariableValue(2 - k, file.refIndex - 1);
        form.DefStapleInfoEnabled = false;
    }
}

// Takes the ticks and values of one axis from the form, then overwrites each ticked value with the
// automatic one and writes it back to its box. With only the maximum ticked, a typed minimum of 5
// stays while the maximum follows the chart. Numbers other than 1 and 2 do nothing.
void Graph::SetXaxis(int nr, GraphEditor &form, const ChartModel &shown) {
    if (nr != 1 && nr != 2)
        return;
    auto &autoBoxes = nr == 1 ? form.Axis1Auto : form.Axis2Auto;
    auto &valueBoxes = nr == 1 ? form.Axis1 : form.Axis2;
    auto &autoSlots = nr == 1 ? PrimAxisAuto : SecAxisAuto;
    auto &values = nr == 1 ? PrimAxisValue : SecAxisValue;
    for (std::size_t k = 0; k < 4; ++k) {
        autoSlots[k] = autoBoxes[k] ? 1 : 0;
        values[k] = vb::toSingle(FileReader::number(valueBoxes[k]));
    }
    const ValueScale chosen = automaticScale(shown);
    // The order has to match the slots read by DrawGraph: maximum, minimum, major and minor
    // division.
    const double automatic[] = {chosen.Maximum, chosen.Minimum, static_cast<double>(chosen.MajorDivision),
                                static_cast<double>(chosen.MinorDivision)};
    for (std::size_t k = 0; k < 4; ++k) {
        if (autoSlots[k] != 0) {
            values[k] = vb::toSingle(automatic[k]);
            valueBoxes[k] = singleText(values[k]);
        }
    }
}

// ---- Record -------------------------------------------------------------------------------------------

void Graph::Save(std::vector<std::string> &lines) const {
    // Floats go through singleText and integers through to_string, so one helper serves both the
    // tick arrays and the value arrays.
    auto slots = [](const auto &v) {
        std::vector<std::string> t;
        for (auto x : v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, float>)
                t.push_back(singleText(x));
            else
                t.push_back(std::to_string(x));
        }
        return t;
    };
    // Writes four slots on one line. The "(1)" in the keys is the index of the first slot, which
    // load passes to GetData_Scale as a separate argument.
    auto four = [&](const std::string &key, const auto &v) {
        const auto t = slots(v);
        lines.push_back(recordLine(key, {t[0], t[1], t[2], t[3]}));
    };
    auto one = [&](const std::string &key, const std::string &value) {
        lines.push_back(recordLine(key, {value}));
    };
    // The keys are the contract with load, which asks for the same names. The lookup lists and the
    // value grid are not written, so after loading, the series and files refer to whatever lists
    // the graph holds then.
    one("LegendName", LegendName);
    one("SeriePresent", numberText(SeriePresent));
    one("SerieCount", numberText(SerieCount_));
    one("SerieLegent", numberText(SerieLegent));
    // Only the entries in use are written. Entries above the count are lost to the file, and on
    // loading they keep what the receiving graph had.
    for (int i = 1; i <= SerieCount_; ++i) {
        const Serie &s = series_[static_cast<std::size_t>(i)];
        lines.push_back(recordLine(FileReader::ArrayStr("SerieRef", i), {numberText(s.refIndex), s.refText}));
        one(FileReader::ArrayStr("SerieFillColorAuto", i), numberText(s.fillColorAuto));
        one(FileReader::ArrayStr("SerieFillColor", i), std::to_string(s.fillColor));
        lines.push_back(
            recordLine(FileReader::ArrayStr("SerieInfo", i), {numberText(s.infoIndex), s.infoText}));
    }
    one("FilePresent", numberText(FilePresent));
    one("FileCount", numberText(FileCount_));
    for (int i = 1; i <= FileCount_; ++i) {
        const File &f = files_[static_cast<std::size_t>(i)];
        lines.push_back(recordLine(FileReader::ArrayStr("FileRef", i), {numberText(f.refIndex), f.refText}));
        lines.push_back(
            recordLine(FileReader::ArrayStr("FileInfo", i), {numberText(f.infoIndex), f.infoText}));
        one(FileReader::ArrayStr("FileInfoData", i), fileInfoData_[static_cast<std::size_t>(i)]);
    }
    one("UsePrimAxis", numberText(UsePrimAxis));
    four("PrimAxisAuto(1)", PrimAxisAuto);
    four("PrimAxisValue(1)", PrimAxisValue);
    one("UseSecAxis", numberText(UseSecAxis));
    four("SecAxisAuto(1)", SecAxisAuto);
    four("SecAxisValue(1)", SecAxisValue);
    one("UseCatAxis", numberText(UseCatAxis));
    four("CatAxisAuto(1)", CatAxisAuto);
    four("CatAxisValue(1)", CatAxisValue);
    one("CatAxLabAuto", numberText(CatAxLabAuto));
    one("CatAxLabOrient", numberText(CatAxLabOrient));
    one("Stacking", numberText(Stacking));
    lines.push_back(recordLine("G.Font(1)", {FontName, singleText(Fontsize), std::to_string(FontEffekt),
                                             std::to_string(FontColor), std::to_string(FontStyle)}));
    one("ScaleAuto", numberText(ScaleAuto));
    four("G.Scale(1)", ScalesValues);
    four("G.Size(1)", Size);
    // The chart type, so that a pie reloads as a pie; older readers pass over the line.
    one("GraphType", std::to_string(GraphType));
    one("PrimAxisTitle", PrimAxisTitle);
    one("SecAxisTitle", SecAxisTitle);
}

void Graph::load(FileReader &reader, char splitsign) {
    // Everything is read into a copy that replaces the graph in the last step, so a damaged number
    // or a refused count that throws leaves the graph untouched. Starting from the present graph
    // also keeps the lists and values that are not in the record.
    Graph next = *this;
    auto integer = [&](const char *key) {
        return static_cast<int>(vb::CInt(FileReader::number(reader.ReadStr(key, splitsign))));
    };
    // A missing record leaves the four slots as they were in the graph before loading.
    auto intSlots = [&](const char *key, std::array<int, 4> &v) {
        if (auto s = reader.GetData_Scale(key, 1, splitsign))
            for (std::size_t k = 0; k < 4; ++k)
                v[k] = vb::CInt((*s)[k]);
    };
    auto singleSlots = [&](const char *key, std::array<float, 4> &v) {
        if (auto s = reader.GetData_Scale(key, 1, splitsign))
            for (std::size_t k = 0; k < 4; ++k)
                v[k] = vb::toSingle((*s)[k]);
    };
    next.LegendName = reader.ReadStr("LegendName", splitsign);
    next.SeriePresent = integer("SeriePresent");
    const int serieCount = integer("SerieCount");
    // The count is checked before the loop because it bounds the index into series_. Zero is valid
    // and reads no series.
    if (serieCount < 0 || serieCount > kMaxSeries)
        throw ChartFileError("The file holds " + std::to_string(serieCount) + " series; from 0 to " +
                             std::to_string(kMaxSeries) + " can be read.");
    next.SerieCount_ = serieCount;
    next.SerieLegent = integer("SerieLegent");
    for (int i = 1; i <= serieCount; ++i) {
        Serie &s = next.series_[static_cast<std::size_t>(i)];
        // A missing SerieRef or SerieInfo record keeps the entry's former number and text, while
        // the two colour fields are assigned in any case.
        if (auto v = reader.GetData_Index("SerieRef", i, splitsign)) {
            s.refIndex = vb::CInt(v->index);
            s.refText = v->text;
        }
        s.fillColorAuto = vb::CInt(FileReader::number(reader.ReadStrA("SerieFillColorAuto", i, splitsign)));
        s.fillColor = vb::CLng(FileReader::number(reader.ReadStrA("SerieFillColor", i, splitsign)));
        if (auto v = reader.GetData_Index("SerieInfo", i, splitsign)) {
            s.infoIndex = vb::CInt(v->index);
            s.infoText = v->text;
        }
    }
    next.FilePresent = integer("FilePresent");
    const int fileCount = integer("FileCount");
    // The same check for the files, which protects files_ and the label texts filled in this loop.
    if (fileCount < 0 || fileCount > kMaxFiles)
        throw ChartFileError("The file holds " + std::to_string(fileCount) + " files; from 0 to " +
                             std::to_string(kMaxFiles) + " can be read.");
    next.FileCount_ = fileCount;
    for (int i = 1; i <= fileCount; ++i) {
        File &f = next.files_[static_cast<std::size_t>(i)];
        if (auto v = reader.GetData_Index("FileRef", i, splitsign)) {
            f.refIndex = vb::CInt(v->index);
            f.refText = v->text;
        }
        if (auto v = reader.GetData_Index("FileInfo", i, splitsign)) {
            f.infoIndex = vb::CInt(v->index);
            f.infoText = v->text;
        }
        next.fileInfoData_[static_cast<std::size_t>(i)] = reader.ReadStrA("FileInfoData", i, splitsign);
    }
    next.UsePrimAxis = integer("UsePrimAxis");
    intSlots("PrimAxisAuto", next.PrimAxisAuto);
    singleSlots("PrimAxisValue", next.PrimAxisValue);
    next.UseSecAxis = integer("UseSecAxis");
    intSlots("SecAxisAuto", next.SecAxisAuto);
    singleSlots("SecAxisValue", next.SecAxisValue);
    next.UseCatAxis = integer("UseCatAxis");
    intSlots("CatAxisAuto", next.CatAxisAuto);
    singleSlots("CatAxisValue", next.CatAxisValue);
    next.CatAxLabAuto = integer("CatAxLabAuto");
    next.CatAxLabOrient = integer("CatAxLabOrient");
    next.Stacking = integer("Stacking");
    const RecordFont font = reader.GetData_Font("G.Font", splitsign);
    next.FontName = font.name;
    next.Fontsize = vb::toSingle(font.size);
    next.FontEffekt = vb::CLng(font.effect);
    next.FontColor = vb::CLng(font.color);
    next.FontStyle = vb::CLng(font.style);
    next.ScaleAuto = integer("ScaleAuto");
    singleSlots("G.Scale", next.ScalesValues);
    singleSlots("G.Size", next.Size);
    // A file of an older version has no type line: the chart keeps its type.
    const std::string type = reader.ReadStr("GraphType", splitsign);
    if (!type.empty())
        next.GraphType = vb::CLng(FileReader::number(type));
    // Older files have no titles: their axes carry none.
    next.PrimAxisTitle = reader.ReadStr("PrimAxisTitle", splitsign);
    next.SecAxisTitle = reader.ReadStr("SecAxisTitle", splitsign);
    *this = std::move(next);
}

// ---- The file -----------------------------------------------------------------------------------------

bool saveReportDiagram(const std::filesystem::path &file, const Graph &graph, const Legends &legends,
                       Prompt &prompt) {
    std::vector<std::string> lines;
    // Graph and legends share one file, the graph's lines first.
    graph.Save(lines);
    legends.Save(lines);
    const plat::WriteResult result = plat::writeTextFile(file, lines);
    if (!result.ok) {
        prompt.messageBox("The file " + file.string() + " cannot be written: " + result.error, MsgButtons::OK,
                          MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool loadReportDiagram(const std::filesystem::path &file, FileReader &reader, Graph &graph, Legends &legends,
                       Prompt &prompt) {
    if (!reader.load(file, prompt))
        return false;
    // Both parts are read into copies and handed over together, so a fault in the legends does not
    // leave a new graph with the old legends. The caller's objects change only when the result is
    // true.
    Graph nextGraph = graph;
    Legends nextLegends = legends;
    try {
        nextGraph.load(reader);
        nextLegends.load(reader);
    } catch (const std::exception &e) {
        prompt.messageBox("The file " + file.string() + " is damaged and was not read: " + e.what(),
                          MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    graph = std::move(nextGraph);
    legends = std::move(nextLegends);
    return true;
}

} // namespace qel::reports
