/*
 * Fills the municipality table of PostNr_Class from a list written into the code, with no file or
 * database involved. The list is grouped by county, and the closing loop flattens it into one
 * AddMunicipality call for each municipality, with the county name repeated each time. The order
 * of the entries here is therefore the order of the calls.
 */
#include "climate/postnr.h"

#include <initializer_list>

namespace qel {

// The municipalities by county, county after county.
void PostNr_Class::FillMunicipalityTable() {
    // Set back before the first AddMunicipality call, so that filling the table again starts from
    // zero and not from the count an earlier fill left behind.
    MunicipalityCount = 0;
    struct County {
        const char *name;
        std::initializer_list<const char *> municipalities;
    };
    // The order matters in both levels: the 26 names of the first county are passed first, so
    // "Håbo", which opens the second county, is the 27th call. Names within a county are not
    // sorted alphabetically, so code that needs a sorted list has to sort it itself. The arrays
    // behind the initializer lists live as long as this local array, which is long enough for the
    // loop below, but a County must not be kept after the function returns. The name pointers
    // themselves refer to string literals, which last for the whole program.
    const County counties[] = {
        {"Stockholms Län",
         {"Upplands-Väsby", "Vallentuna", "Österåker", "Värmdö",     "Järfälla",  "Ekerö",
          "Huddinge",       "Botkyrka",   "Salem",     "Haninge",    "Tyresö",    "Upplands -Bro",
          "Nykvarn",        "Täby",       "Danderyd",  "Sollentuna", "Stockholm", "Södertälje",
          "Nacka",          "Sundbyberg", "Solna",     "Lidingö",    "Vaxholm",   "Norrtälje",
          "Sigtuna",        "Nynäshamn"}},
        {"Uppsala Län", {"Håbo", "Älvkarleby", "Knivsta", "Tierp", "Uppsala", "Enköping", "Östhammar"}},
        {"Södermanlands Län",
         {"Vingåker", "Gnesta", "Nyköping", "Oxelösund", "Flen", "Katrineholm", "Eskilstuna", "Strängnäs",
          "Trosa"}},
        {"Östergötlands Län",
         {"Ödeshög", "Ydre", "Kinda", "Boxholm", "Åtvidaberg", "Finspång", "Valdemarsvik", "Linköping",
          "Norrköping", "Söderköping", "Motala", "Vadstena", "Mjölby"}},
        {"Jönköpings Län",
         {"Aneby", "Gnosjö", "Mullsjö", "Habo", "Gislaved", "Vaggeryd", "Jönköping", "Nässjö", "Värnamo",
          "Sävsjö", "Vetlanda", "Eksjö", "Tranås"}},
        {"Kronobergs Län",
         {"Uppvidinge", "Lessebo", "Tingsryd", "Alvesta", "Älmhult", "Markaryd", "Växjö", "Ljungby"}},
        {"Kalmar Län",
         {"Högsby", "Torsås", "Mörbylånga", "Hultsfred", "Mönsterås", "Emmaboda", "Kalmar", "Nybro",
          "Oskarshamn", "Västervik", "Vimmerby", "Borgholm"}},
        {"Gotlands Län", {"Gotland"}},
        {"Blekinge Län", {"Olofström", "Karlskrona", "Ronneby", "Karlshamn", "Sölvesborg"}},
        {"Skåne Län",
         {"Svalöv",     "Staffanstorp", "Burlöv",     "Vellinge",    "Östra Göinge", "Örkelljunga", "Bjuv",
          "Kävlinge",   "Lomma",        "Svedala",    "Skurup",      "Sjöbo",        "Hörby",       "Höör",
          "Tomelilla",  "Bromölla",     "Osby",       "Perstorp",    "Klippan",      "Åstorp",      "Båstad",
          "Malmö",      "Lund",         "Landskrona", "Helsingborg", "Höganäs",      "Eslöv",       "Ystad",
          "Trelleborg", "Kristianstad", "Simrishamn", "Ängelholm",   "Hässleholm"}},
        {"Hallands Län", {"Hylte", "Halmstad", "Laholm", "Falkenberg", "Varberg", "Kungsbacka"}},
        {"Västra Götalands Län",
         {"Härryda",   "Partille",   "Öckerö",      "Stenungsund", "Tjörn",      "Orust",      "Sotenäs",
          "Munkedal",  "Tanum",      "Dals -Ed",    "Färgelanda",  "Ale",        "Lerum",      "Vårgårda",
          "Bollebygd", "Grästorp",   "Essunga",     "Karlsborg",   "Gullspång",  "Tranemo",    "Bengtsfors",
          "Mellerud",  "Lilla Edet", "Mark",        "Svenljunga",  "Herrljunga", "Vara",       "Götene",
          "Tibro",     "Töreboda",   "Göteborg",    "Mölndal",     "Kungälv",    "Lysekil",    "Uddevalla",
          "Strömstad", "Vänersborg", "Trollhättan", "Alingsås",    "Borås",      "Ulricehamn", "Åmål",
          "Mariestad", "Lidköping",  "Skara",       "Skövde",      "Hjo",        "Tidaholm",   "Falköping"}},
        {"Värmlands Län",
         {"Kil", "Eda", "Torsby", "Storfors", "Hammarö", "Munkfors", "Forshaga", "Grums", "Årjäng", "Sunne",
          "Karlstad", "Kristinehamn", "Filipstad", "Hagfors", "Arvika", "Säffle"}},
        {"Örebro Län",
         {"Lekeberg", "Laxå", "Hallsberg", "Degerfors", "Hällefors", "Ljusnarsberg", "Örebro", "Kumla",
          "Askersund", "Karlskoga", "Nora", "Lindesberg"}},
        {"Västmanlands Län",
         {"Skinnskatteberg", "Surahammar", "Heby", "Kungsör", "Hallstahammar", "Norberg", "Västerås", "Sala",
          "Fagersta", "Köping", "Arboga"}},
        {"Dalarnas Län",
         {"Vansbro", "Malung", "Gagnef", "Leksand", "Rättvik", "Orsa", "Älvdalen", "Smedjebacken", "Mora",
          "Falun", "Borlänge", "Säter", "Hedemora", "Avesta", "Ludvika"}},
        {"Gävleborgs Län",
         {"Ockelbo", "Hofors", "Ovanåker", "Nordanstig", "Ljusdal", "Gävle", "Sandviken", "Söderhamn",
          "Bollnäs", "Hudiksvall"}},
        {"Västernorrlands Län",
         {"Ånge", "Timrå", "Härnösand", "Sundsvall", "Kramfors", "Sollefteå", "Örnsköldsvik"}},
        {"Jämtlands Län",
         {"Ragunda", "Bräcke", "Krokom", "Strömsund", "Åre", "Berg", "Härjedalen", "Östersund"}},
        {"Västerbottens Län",
         {"Nordmaling", "Bjurholm", "Vindeln", "Robertsfors", "Norsjö", "Malå", "Storuman", "Sorsele",
          "Dorotea", "Vännäs", "Vilhelmina", "Åsele", "Umeå", "Lycksele", "Skellefteå"}},
        {"Norrbottens Län",
         {"Arvidsjaur", "Arjeplog", "Jokkmokk", "Överkalix", "Kalix", "Övertorneå", "Pajala", "Gällivare",
          "Älvsbyn", "Luleå", "Piteå"}},
    };
    // The county goes first and the municipality second; both are plain C strings, so swapping
    // them would still compile. Spelling and spacing are handed over exactly as listed, and
    // nothing here looks for duplicates: a name entered twice is passed twice. A county with an
    // empty list would make no call at all and so would not reach the table through this loop,
    // while Gotland, with its single municipality, makes one.
    for (const County &county : counties)
        for (const char *name : county.municipalities)
            AddMunicipality(county.name, name);
}

} // namespace qel
