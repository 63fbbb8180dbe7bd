#include "tools/energy_concept.h"

namespace qel::tools {

namespace {

const char *const kCoolingText =
    "I de fall en byggnad använder fjärrkyla för komfortkylning av byggnaden "
    "redovisas det som en separat post. I detta fall köps vanligtvis ingen el till "
    "en kylmaskin.";
const char *const kHeader = "     Byggnadens energi-användning";

} // namespace

const std::vector<std::pair<int, std::string>> &energyConceptDefaults() {
    static const std::vector<std::pair<int, std::string>> texts = {
        {5262, "Bilden nedan illustrerar de olika systemgränser som kan sättas kring en byggnad för att "
               "illustrera olika definitioner av byggnadens behov eller användning av energi."},
        {5263,
         "Inom denna systemgräns visas byggnadens behov av tillförd, ibland benämnd köpt, energi. Oftast "
         "delar man upp denna energi i olika poster; "},
        {5264, "energi/bränsle till värme:"},
        {5265,
         "det kan vara en eller flera energislag, t.ex. el, ved, fjärrvärme, olja eller pellets. Dessa "
         "energislag används eller omvandlas till värme för uppvärmning, värme till ventilationsluft och "
         "produktion av tappvarmvatten."},
        {5266, "el till belysning och apparater:"},
        {5267, "denna el används direkt i en byggnad för en mängd olika ändamål, t.ex. datorer, kylmaskiner, "
               "fläktar, kylskåp, spisar, tvättmaskiner, industriella maskiner, hårtorkar, tv, pumpar etc."},
        {5268, "kyla (fjärrkyla):"},
        {5269, "I de fall en byggnad köper fjärrkyla för komfortkylning av byggnaden redovisas det som en "
               "separat post. I detta fall köps vanligtvis ingen el till en kylmaskin."},
        {5270,
         "Inom denna systemgräns omvandlas inköpta/tillförda bränslen till värme i olika "
         "värmeproducerande enheter. Det kan t.ex. ske i solfångare, värmepumpar eller pannor. Levererad "
         "värmeenergi till byggnaden kan vara större än motsvarande inköpt bränsleenergi om gratisenergi "
         "från mark, berg eller sol utnyttjas. Å andra sidan kan levererad värmeenergi till byggnaden "
         "vara mindre än motsvarande inköpt bränsleenergi om endast förbränning i en panna används som "
         "värmekälla."},
        {5271, "I detta fall är systemgränsen mellan värmeproducerande enheter och själva byggnaden. Till "
               "byggnaden levereras värmeenergi för uppvärmning av byggnaden, uppvärmning av tillförd "
               "ventilationsluft och uppvärmning av vatten till tappvarmvatten. "},
        {5272, "I byggnaden används också el direkt för en mängd olika ändamål, t.ex. datorer, kylmaskiner, "
               "fläktar, kylskåp, spisar, tvättmaskiner, industriella maskiner, hårtorkar, tv, pumpar etc."},
        {5273, kCoolingText},
        {5274, "El till belysning och apparater: denna el används direkt i en byggnad för en mängd olika "
               "ändamål, t.ex. datorer, kylmaskiner, fläktar, kylskåp, spisar, tvättmaskiner, industriella "
               "maskiner, hårtorkar, tv, pumpar etc. "},
        {5275, "Kyla (fjärrkyla): I de fall en byggnad köper fjärrkyla för komfortkylning av byggnaden "
               "redovisas det som en separat post. I detta fall köps vanligtvis ingen el till en kylmaskin."},
        {5276, kCoolingText},
        {5277,
         "I byggnaden används el direkt för en mängd olika ändamål, t.ex. datorer, kylmaskiner, fläktar, "
         "kylskåp, spisar, tvättmaskiner, industriella maskiner, hårtorkar, tv, pumpar etc. "},
        {5278, "Fel i start av förklaringstext!"},
        {5279, "Förklaring nr "},
        {5280, " är förnävarande ej inlagd. Se manual för mer hjälp."},
        {5281, kHeader},
        {5282, "Systemgräns 1"},
        {5283, "Systemgräns 2"},
        {5284, "Systemgräns 3"},
        {5285, "Köpt energi"},
        {5286, "Köpt 'bränsle'"},
        {5287, "Till värme köpt energi"},
        {5288, "Till belysning m.m. köpt energi"},
        {5289, "Till kyla köpt energi"},
        {5290, "Värme/kyla- producerande enheter"},
        {5291, "Värmepump"},
        {5292, "Elpanna"},
        {5293, "Kylmaskin"},
        {5294, "Byggnad"},
        {5295, "Värmebehov"},
        {5296, "Kylbehov"},
        {5297, "El till belysning och apparater"},
        {5281, kHeader},
        {4347, "Ventilation"},
        {4346, "Radiatorer"},
        {4348, "Tappvarmvatten"},
    };
    return texts;
}

std::pair<int, int> askMePlace(int index) {
    switch (index) {
    case 0:
        return {240, 0};
    case 1:
        return {1440, 2160};
    case 2:
        return {3600, 960};
    case 3:
        return {7320, 1320};
    case 6:
        return {1320, 3840};
    case 7:
        return {1320, 4920};
    case 8:
        return {6240, 4680};
    case 9:
        return {7320, 4680};
    default:
        return {240, 120};
    }
}

ConceptExplanation energyConceptExplanation(int index, const std::function<std::string(int)> &text) {
    // These texts have built-in defaults the figure fills in when the language file lacks them.
    const auto &said = text;
    ConceptExplanation e;
    e.header = said(5281);
    const auto only = [&](int n) { e.text[0] = text(n); };
    switch (index) {
    case 0:
        only(5262);
        break;
    case 1:
        e.text[0] = said(5263);
        e.heading[1] = said(5264);
        e.text[1] = said(5265);
        e.heading[2] = said(5266);
        e.text[2] = said(5267);
        e.heading[3] = said(5268);
        e.text[3] = said(5269);
        break;
    case 2:
        only(5270);
        break;
    case 3:
        e.text[0] = said(5271) + "\r\r" + said(5272) + "\r\r" + said(5273);
        break;
    case 6:
        only(5274);
        break;
    case 7:
        only(5275);
        break;
    case 8:
        only(5276);
        break;
    case 9:
        only(5277);
        break;
    default:
        e.header = said(5278);
        e.text[0] = said(5279) + std::to_string(index) + said(5280);
        break;
    }
    return e;
}

} // namespace qel::tools
