#include "printing/extra_electricity_page.h"

#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/page_count.h"
#include "printing/page_helpers.h"
#include "settings/program_settings.h"

#include <algorithm>
#include <exception>
#include <string>

namespace qel {

namespace {

constexpr int kWorkListSlots = 256; // ExtraElWorkList 0..255
constexpr int kProjectSlots = 101;  // Qe_ExtraEl 0..100

// One line as the page prints it, from either list's record.
struct PrintedUser {
    const std::string *Beskriv;
    float Antal, Drifttid;
    std::int16_t typ;
    float Data_1, Data_2, Data_3, Effekt;
};

template <typename Record> PrintedUser printedUser(const Record &r) {
    return {&r.Beskriv, r.Antal, r.Drifttid, r.typ, r.Data_1, r.Data_2, r.Data_3, r.Effekt};
}

[[noreturn]] void subscriptOutOfRange() {
    throw vb::SubscriptOutOfRange();
}

// The users of the mode's list, checked against its table before anything is drawn.
std::vector<PrintedUser> usersOf(std::int16_t mode, const ExtraElPrintLists &lists) {
    std::vector<PrintedUser> users;
    if (mode == 0) {
        if (!lists.optionalWorkList)
            throw vb::RuntimeError(91, "Object variable or With block variable not set");
        if (lists.optionalWorkList->size() > static_cast<std::size_t>(kWorkListSlots))
            subscriptOutOfRange();
        for (const ExtraElLine &l : *lists.optionalWorkList)
            users.push_back(printedUser(l));
    } else {
        if (!lists.optionalProject)
            throw vb::RuntimeError(91, "Object variable or With block variable not set");
        const Project &p = *lists.optionalProject;
        if (p.Qe_Antal_ExtraEl > kProjectSlots)
            subscriptOutOfRange();
        for (int i = 0; i < p.Qe_Antal_ExtraEl; ++i)
            users.push_back(printedUser(p.Qe_ExtraEl(i)));
    }
    return users;
}

} // namespace

int ExtraElLinesPerPage(std::int16_t mode) {
    return mode == 0 ? 70 : 60;
}

int ExtraElPageCount(int n, std::int16_t mode) {
    return pages(n, ExtraElLinesPerPage(mode));
}

void PrintExtraElectricalPage(PrintJob &job, const PageFrameInputs &frame, std::int16_t mode,
                              const ExtraElPrintLists &lists) {
    try {
        const std::vector<PrintedUser> users = usersOf(mode, lists);
        const int n = static_cast<int>(users.size());
        const int R = ExtraElLinesPerPage(mode);
        const double y0 = mode == 0 ? 2.5 : 6;
        const std::string sign = job.popt().decimalSign();
        const auto number = [&sign](float v) { return vb::CStr(v, sign); };

        float P = 0, E = 0; // kW, MWh; Singles, as the list's own totals
        for (const PrintedUser &u : users) {
            P += u.Effekt;
            E += u.Effekt * u.Drifttid / 1000;
        }
        const auto text = [&job](int t) { return job.notices().text(t); };
        const auto field = [&job](double x, double y, double width, const std::string &label) {
            PrintLabelValueField(job, PlainField(label, x, y, width, 0.6, 8, 8));
        };

        const int N = ExtraElPageCount(n, mode);
        for (int p = 0; p < N; ++p) {
            const std::string title =
                N == 1 ? text(817) : text(2689) + std::to_string(p + 1) + " (" + std::to_string(N) + ")";
            PrintPageFrame(job, frame, title, mode);
            field(2, y0, 4, text(837));
            field(7, y0, 4, text(984));
            field(8, y0, 4, text(985));
            field(18, y0, 4, text(989));
            const int e = std::min(R * (p + 1), n);
            for (int i = R * p; i < e; ++i) {
                const PrintedUser &u = users[static_cast<std::size_t>(i)];
                const double y = y0 + 0.35 * (i - R * p + 1);
                field(1.5, y, 4, std::to_string(i));
                field(2, y, 5, *u.Beskriv);
                field(7, y, 1, number(u.Antal) + " [st]");
                field(8, y, 1.5, number(u.Drifttid) + " [tim]");
                field(18, y, 4, number(u.Effekt) + " [kW]");
                switch (u.typ) {
                case 0:
                    field(9.5, y, 8, text(2693) + number(u.Data_1) + " [kW]");
                    break;
                case 1:
                    field(9.5, y, 3.2, text(2693) + number(u.Data_1) + " [kW]");
                    field(12.7, y, 4, text(2694) + number(u.Data_2) + " [-]");
                    break;
                case 2:
                    field(9.5, y, 3.2, text(2695) + number(u.Data_1) + " [pa]");
                    field(12.7, y, 2.8, text(1286) + number(u.Data_2) + " [m3/s]");
                    field(15.5, y, 2.5, text(2698) + number(u.Data_3) + " [%]");
                    break;
                default:
                    field(10, y, 2, "Datatyp=" + std::to_string(u.typ));
                    field(12, y, 2, "D1=" + number(u.Data_1));
                    field(14, y, 2, "D2=" + number(u.Data_2));
                    field(16, y, 2, "D3=" + number(u.Data_3));
                }
                YieldToUi(job);
            }
            const int m = std::max(e - R * p, 0);
            field(1.5, y0 + 0.35 * (m + 2), 17, text(1105) + number(E) + text(1106) + number(P) + " kW");
            if (p < N - 1)
                job.pageCanvas().newPage();
        }
    } catch (const std::exception &e) {
        ShowPageError(job, e, "PRINTOUT EXTRA ELECTRICAL");
    }
}

} // namespace qel
