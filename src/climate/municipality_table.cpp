#include "climate/postnr.h"

namespace qel {

// The municipalities by county, county after county.
void PostNr_Class::FillMunicipalityTable() {
    MunicipalityCount = 0;
    for (const char *name :
         {"Upplands-Väsby", "Vallentuna", "Österåker", "Värmdö",     "Järfälla",  "Ekerö",
          "Huddinge",       "Botkyrka",   "Salem",     "Haninge",    "Tyresö",    "Upplands -Bro",
          "Nykvarn",        "Täby",       "Danderyd",  "Sollentuna", "Stockholm", "Södertälje",
          "Nacka",          "Sundbyberg", "Solna",     "Lidingö",    "Vaxholm",   "Norrtälje",
          "Sigtuna",        "Nynäshamn"})
        AddMunicipality("Stockholms Län", name);
    for (const char *name : {"Håbo", "Älvkarleby", "Knivsta", "Tierp", "Uppsala", "Enköping", "Östhammar"})
        AddMunicipality("Uppsala Län", name);
    for (const char *name : {"Vingåker", "Gnesta", "Nyköping", "Oxelösund", "Flen", "Katrineholm",
                             "Eskilstuna", "Strängnäs", "Trosa"})
        AddMunicipality("Södermanlands Län", name);
    for (const char *name : {"Ödeshög", "Ydre", "Kinda", "Boxholm", "Åtvidaberg", "Finspång", "Valdemarsvik",
                             "Linköping", "Norrköping", "Söderköping", "Motala", "Vadstena", "Mjölby"})
        AddMunicipality("Östergötlands Län", name);
    for (const char *name : {"Aneby", "Gnosjö", "Mullsjö", "Habo", "Gislaved", "Vaggeryd", "Jönköping",
                             "Nässjö", "Värnamo", "Sävsjö", "Vetlanda", "Eksjö", "Tranås"})
        AddMunicipality("Jönköpings Län", name);
    for (const char *name :
         {"Uppvidinge", "Lessebo", "Tingsryd", "Alvesta", "Älmhult", "Markaryd", "Växjö", "Ljungby"})
        AddMunicipality("Kronobergs Län", name);
    for (const char *name : {"Högsby", "Torsås", "Mörbylånga", "Hultsfred", "Mönsterås", "Emmaboda", "Kalmar",
                             "Nybro", "Oskarshamn", "Västervik", "Vimmerby", "Borgholm"})
        AddMunicipality("Kalmar Län", name);
    for (const char *name : {"Gotland"})
        AddMunicipality("Gotlands Län", name);
    for (const char *name : {"Olofström", "Karlskrona", "Ronneby", "Karlshamn", "Sölvesborg"})
        AddMunicipality("Blekinge Län", name);
    for (const char *name :
         {"Svalöv",     "Staffanstorp", "Burlöv",     "Vellinge",    "Östra Göinge", "Örkelljunga", "Bjuv",
          "Kävlinge",   "Lomma",        "Svedala",    "Skurup",      "Sjöbo",        "Hörby",       "Höör",
          "Tomelilla",  "Bromölla",     "Osby",       "Perstorp",    "Klippan",      "Åstorp",      "Båstad",
          "Malmö",      "Lund",         "Landskrona", "Helsingborg", "Höganäs",      "Eslöv",       "Ystad",
          "Trelleborg", "Kristianstad", "Simrishamn", "Ängelholm",   "Hässleholm"})
        AddMunicipality("Skåne Län", name);
    for (const char *name : {"Hylte", "Halmstad", "Laholm", "Falkenberg", "Varberg", "Kungsbacka"})
        AddMunicipality("Hallands Län", name);
    for (const char *name :
         {"Härryda",   "Partille",   "Öckerö",      "Stenungsund", "Tjörn",      "Orust",      "Sotenäs",
          "Munkedal",  "Tanum",      "Dals -Ed",    "Färgelanda",  "Ale",        "Lerum",      "Vårgårda",
          "Bollebygd", "Grästorp",   "Essunga",     "Karlsborg",   "Gullspång",  "Tranemo",    "Bengtsfors",
          "Mellerud",  "Lilla Edet", "Mark",        "Svenljunga",  "Herrljunga", "Vara",       "Götene",
          "Tibro",     "Töreboda",   "Göteborg",    "Mölndal",     "Kungälv",    "Lysekil",    "Uddevalla",
          "Strömstad", "Vänersborg", "Trollhättan", "Alingsås",    "Borås",      "Ulricehamn", "Åmål",
          "Mariestad", "Lidköping",  "Skara",       "Skövde",      "Hjo",        "Tidaholm",   "Falköping"})
        AddMunicipality("Västra Götalands Län", name);
    for (const char *name :
         {"Kil", "Eda", "Torsby", "Storfors", "Hammarö", "Munkfors", "Forshaga", "Grums", "Årjäng", "Sunne",
          "Karlstad", "Kristinehamn", "Filipstad", "Hagfors", "Arvika", "Säffle"})
        AddMunicipality("Värmlands Län", name);
    for (const char *name : {"Lekeberg", "Laxå", "Hallsberg", "Degerfors", "Hällefors", "Ljusnarsberg",
                             "Örebro", "Kumla", "Askersund", "Karlskoga", "Nora", "Lindesberg"})
        AddMunicipality("Örebro Län", name);
    for (const char *name : {"Skinnskatteberg", "Surahammar", "Heby", "Kungsör", "Hallstahammar", "Norberg",
                             "Västerås", "Sala", "Fagersta", "Köping", "Arboga"})
        AddMunicipality("Västmanlands Län", name);
    for (const char *name :
         {"Vansbro", "Malung", "Gagnef", "Leksand", "Rättvik", "Orsa", "Älvdalen", "Smedjebacken", "Mora",
          "Falun", "Borlänge", "Säter", "Hedemora", "Avesta", "Ludvika"})
        AddMunicipality("Dalarnas Län", name);
    for (const char *name : {"Ockelbo", "Hofors", "Ovanåker", "Nordanstig", "Ljusdal", "Gävle", "Sandviken",
                             "Söderhamn", "Bollnäs", "Hudiksvall"})
        AddMunicipality("Gävleborgs Län", name);
    for (const char *name :
         {"Ånge", "Timrå", "Härnösand", "Sundsvall", "Kramfors", "Sollefteå", "Örnsköldsvik"})
        AddMunicipality("Västernorrlands Län", name);
    for (const char *name :
         {"Ragunda", "Bräcke", "Krokom", "Strömsund", "Åre", "Berg", "Härjedalen", "Östersund"})
        AddMunicipality("Jämtlands Län", name);
    for (const char *name :
         {"Nordmaling", "Bjurholm", "Vindeln", "Robertsfors", "Norsjö", "Malå", "Storuman", "Sorsele",
          "Dorotea", "Vännäs", "Vilhelmina", "Åsele", "Umeå", "Lycksele", "Skellefteå"})
        AddMunicipality("Västerbottens Län", name);
    for (const char *name : {"Arvidsjaur", "Arjeplog", "Jokkmokk", "Överkalix", "Kalix", "Övertorneå",
                             "Pajala", "Gällivare", "Älvsbyn", "Luleå", "Piteå"})
        AddMunicipality("Norrbottens Län", name);
}

} // namespace qel
