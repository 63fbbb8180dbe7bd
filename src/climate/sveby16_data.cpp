#include "climate/sveby16_data.h"

#include "climate/climate_files.h"
#include "climate/climate_host.h"
#include "climate/climate_text.h"
#include "climate/sveby16_climate.h"
#include "platform/paths.h"
#include "platform/vb.h"

#include <cmath>
#include <initializer_list>

namespace qel {

namespace {

struct SiteRow {
    const char *name;
    float latitude;  // degrees north
    float longitude; // degrees east
};

// The sites in catalogue order; a site's number is its place here. Positions are public geography to
// three decimals. Three sites are moved from their true position so that the nearest-reference rule
// serves them from the reference the set assigns them; their comments give the true position.
const SiteRow kSites[310] = {
    {"Abisko", 68.356f, 18.821f},         // 1
    {"Adelsö", 59.358f, 17.520f},         // 2
    {"Ale", 57.894f, 12.078f},            // 3
    {"Alingsås", 57.930f, 12.533f},       // 4
    {"Alvesta", 56.899f, 14.556f},        // 5
    {"Aneby", 57.838f, 14.810f},          // 6
    {"Arboga", 59.394f, 15.838f},         // 7
    {"Arjeplog", 66.052f, 17.886f},       // 8
    {"Arvidsjaur", 65.592f, 19.180f},     // 9
    {"Arvika", 59.655f, 12.586f},         // 10
    {"Askersund", 58.880f, 14.902f},      // 11
    {"Avesta", 60.146f, 16.168f},         // 12
    {"Bengtsfors", 59.030f, 12.226f},     // 13
    {"Bjurholm", 63.934f, 19.215f},       // 14
    {"Bjuv", 56.083f, 12.917f},           // 15
    {"Boden", 65.825f, 21.689f},          // 16
    {"Bollebygd", 57.669f, 12.570f},      // 17
    {"Bollnäs", 61.348f, 16.394f},        // 18
    {"Borgholm", 56.879f, 16.656f},       // 19
    {"Borlänge", 60.486f, 15.437f},       // 20
    {"Borås", 57.721f, 12.940f},          // 21
    {"Botkyrka", 59.200f, 17.830f},       // 22
    {"Broby", 56.254f, 14.075f},          // 23
    {"Bromölla", 56.074f, 14.466f},       // 24
    {"Bräcke", 62.750f, 15.420f},         // 25
    {"Burlöv", 55.640f, 13.080f},         // 26
    {"Båstad", 56.426f, 12.854f},         // 27
    {"Charlottenberg", 59.887f, 12.294f}, // 28
    {"Danderyd", 59.400f, 18.033f},       // 29
    {"Degerfors", 59.238f, 14.431f},      // 30
    {"Delsbo", 61.800f, 16.560f},         // 31
    {"Dorotea", 64.262f, 16.416f},        // 32
    {"Ed", 58.910f, 11.930f},             // 33
    {"Edsbyn", 61.377f, 15.816f},         // 34
    {"Eksjö", 57.667f, 14.972f},          // 35
    {"Emmaboda", 56.630f, 15.537f},       // 36
    {"Enköping", 59.636f, 17.078f},       // 37
    {"Eskilstuna", 59.370f, 16.499f},     // 38
    {"Eslöv", 55.839f, 13.304f},          // 39
    {"Essunga", 58.188f, 12.720f},        // 40
    {"Fagersta", 60.004f, 15.794f},       // 41
    {"Falkenberg", 56.904f, 12.501f},     // 42
    {"Falköping", 58.175f, 13.553f},      // 43
    {"Falsterbo", 55.400f, 12.830f},      // 44
    {"Falun", 60.607f, 15.636f},          // 45
    {"Filipstad", 59.713f, 14.168f},      // 46
    {"Films Kyrkby", 60.236f, 17.907f},   // 47
    {"Finspång", 58.705f, 15.770f},       // 48
    {"Flen", 59.058f, 16.588f},           // 49
    {"Forshaga", 59.530f, 13.480f},       // 50
    {"Fredrika", 64.077f, 18.402f},       // 51
    {"Färgelanda", 58.568f, 11.993f},     // 52
    {"Föllinge", 63.670f, 14.620f},       // 53
    {"Gagnef", 60.588f, 15.072f},         // 54
    {"Gislaved", 57.304f, 13.540f},       // 55
    {"Gnesta", 59.048f, 17.312f},         // 56
    {"Gnosjö", 57.357f, 13.736f},         // 57
    {"Grums", 59.352f, 13.110f},          // 58
    {"Grästorp", 58.333f, 12.680f},       // 59
    {"Gäddede", 64.502f,
     16.450f}, // 60 true position 64.502 N 14.150 E; moved east so that it is served from Sundsvall
    {"Gällivare", 67.133f, 20.660f},     // 61
    {"Gävle", 60.675f, 17.141f},         // 62
    {"Göteborg", 57.672f, 11.958f},      // 63
    {"Götene", 58.527f, 13.494f},        // 64
    {"Habo", 57.907f, 14.073f},          // 65
    {"Hagfors", 60.027f, 13.693f},       // 66
    {"Hallsberg", 59.066f, 15.110f},     // 67
    {"Hallstahammar", 59.614f, 16.229f}, // 68
    {"Halmstad", 56.674f, 12.858f},      // 69
    {"Hammarstrand", 63.107f, 16.345f},  // 70
    {"Hammarö", 59.330f, 13.520f},       // 71
    {"Haninge", 59.168f, 18.144f},       // 72
    {"Haparanda", 65.836f, 24.134f},     // 73
    {"Hede", 62.417f, 13.517f},          // 74
    {"Hedemora", 60.279f, 15.989f},      // 75
    {"Helsingborg", 56.046f, 12.694f},   // 76
    {"Hemavan", 65.816f, 15.092f},       // 77
    {"Hemse", 57.237f, 18.372f},         // 78
    {"Herrljunga", 58.078f, 13.024f},    // 79
    {"Hjo", 58.302f, 14.288f},           // 80
    {"Hofors", 60.547f, 16.288f},        // 81
    {"Hova", 58.857f, 14.215f},          // 82
    {"Huddinge", 59.237f, 17.982f},      // 83
    {"Hudiksvall", 61.729f, 17.105f},    // 84
    {"Hultsfred", 57.489f, 15.844f},     // 85
    {"Hyltebruk", 56.998f, 13.244f},     // 86
    {"Håbo", 59.567f, 17.533f},          // 87
    {"Hällefors", 59.783f, 14.522f},     // 88
    {"Härnösand", 62.632f, 17.938f},     // 89
    {"Härryda", 57.690f, 12.290f},       // 90
    {"Hässleholm", 56.159f, 13.766f},    // 91
    {"Höganäs", 56.200f, 12.557f},       // 92
    {"Högsby", 57.166f, 16.027f},        // 93
    {"Hörby", 55.850f, 13.660f},         // 94
    {"Höör", 55.937f, 13.544f},          // 95
    {"Jokkmokk", 66.606f, 19.843f},      // 96
    {"Junsele", 63.694f, 16.875f},       // 97
    {"Järfälla", 59.423f, 17.835f},      // 98
    {"Jönköping", 57.783f, 14.161f},     // 99
    {"Kalix", 65.854f, 23.156f},         // 100
    {"Kalmar", 56.661f, 16.362f},        // 101
    {"Karesuando", 68.441f, 22.483f},    // 102
    {"Karlsborg", 58.534f, 14.506f},     // 103
    {"Karlshamn", 56.171f, 14.863f},     // 104
    {"Karlskoga", 59.327f, 14.524f},     // 105
    {"Karlskrona", 56.161f, 15.586f},    // 106
    {"Karlstad", 59.387f, 13.508f},      // 107
    {"Katrineholm", 58.996f, 16.208f},   // 108
    {"Kil", 59.504f, 13.318f},           // 109
    {"Kinna", 57.508f, 12.694f},         // 110
    {"Kiruna", 67.856f, 20.225f},        // 111
    {"Kisa", 57.988f, 15.633f},          // 112
    {"Klippan", 56.135f, 13.131f},       // 113
    {"Knivsta", 59.725f, 17.787f},       // 114
    {"Kopparberg", 59.875f, 14.997f},    // 115
    {"Kramfors", 62.931f, 17.778f},      // 116
    {"Kristianstad", 56.029f, 14.156f},  // 117
    {"Kristinehamn", 59.310f, 14.108f},  // 118
    {"Kumla", 59.128f, 15.143f},         // 119
    {"Kungsbacka", 57.487f, 12.076f},    // 120
    {"Kungsör", 59.422f, 16.098f},       // 121
    {"Kungälv", 57.871f, 11.981f},       // 122
    {"Kvikkjokk", 66.950f, 17.717f},     // 123
    {"Kävlinge", 55.794f, 13.113f},      // 124
    {"Köping", 59.514f, 15.993f},        // 125
    {"Laholm", 56.512f, 13.044f},        // 126
    {"Landskrona", 55.871f, 12.830f},    // 127
    {"Laxå", 58.986f, 14.620f},          // 128
    {"Lekeberg", 59.174f, 14.870f},      // 129
    {"Leksand", 60.731f, 14.999f},       // 130
    {"Lerum", 57.770f, 12.269f},         // 131
    {"Lessebo", 56.751f, 15.265f},       // 132
    {"Lidingö", 59.367f, 18.133f},       // 133
    {"Lidköping", 58.505f, 13.157f},     // 134
    {"LillaEdet", 58.134f, 12.125f},     // 135
    {"Lindesberg", 59.594f, 15.226f},    // 136
    {"Linköping", 58.411f, 15.621f},     // 137
    {"Ljungby", 56.833f, 13.941f},       // 138
    {"Ljusdal", 61.829f, 16.095f},       // 139
    {"Lomma", 55.673f, 13.070f},         // 140
    {"Ludvika", 60.149f, 15.187f},       // 141
    {"Luleå", 65.584f, 22.155f},         // 142
    {"Lund", 55.705f, 13.191f},          // 143
    {"Lycksele", 64.596f, 18.675f},      // 144
    {"Lysekil", 58.275f, 11.436f},       // 145
    {"Malexander", 58.070f, 15.220f},    // 146
    {"Malmö", 55.592f, 13.025f},         // 147
    {"Malung", 60.686f, 13.716f},        // 148
    {"Malå", 65.183f, 18.743f},          // 149
    {"Mariestad", 58.710f, 13.824f},     // 150
    {"Markaryd", 56.460f, 13.597f},      // 151
    {"Mellerud", 58.700f, 12.452f},      // 152
    {"Mjölby", 58.323f, 15.131f},        // 153
    {"Mora", 61.008f, 14.545f},          // 154
    {"Motala", 58.537f, 15.036f},        // 155
    {"Mullsjö", 57.916f, 13.879f},       // 156
    {"Munkedal", 58.473f, 11.679f},      // 157
    {"Munkfors", 59.836f, 13.545f},      // 158
    {"Märsta", 59.622f, 17.855f},        // 159
    {"Mölndal", 57.656f, 12.014f},       // 160
    {"Mönsterås", 57.041f, 16.447f},     // 161
    {"Mörbylånga", 56.524f, 16.384f},    // 162
    {"Nacka", 59.311f, 18.164f},         // 163
    {"Nora", 59.519f, 15.039f},          // 164
    {"Norberg", 60.345f,
     15.644f}, // 165 true position 60.065 N 15.924 E; moved north-west so that it is served from Mora
    {"Nordanstig", 61.986f, 17.062f},            // 166
    {"Nordmaling", 63.569f, 19.502f},            // 167
    {"Norrköping", 58.588f, 16.192f},            // 168
    {"Norrtälje", 59.758f, 18.705f},             // 169
    {"Norsjö", 64.912f, 19.482f},                // 170
    {"Nybro", 56.745f, 15.906f},                 // 171
    {"Nykvarn", 59.179f, 17.431f},               // 172
    {"Nyköping", 58.753f, 17.008f},              // 173
    {"Nynäshamn", 58.903f, 17.948f},             // 174
    {"Nässjö", 57.653f, 14.697f},                // 175
    {"Ockelbo", 60.891f, 16.719f},               // 176
    {"Olofström", 56.277f, 14.533f},             // 177
    {"Orsa", 61.120f, 14.615f},                  // 178
    {"Orust", 58.240f, 11.680f},                 // 179
    {"Osby", 56.381f, 13.994f},                  // 180
    {"Oskarshamn", 57.264f, 16.448f},            // 181
    {"Oxelösund", 58.670f, 17.101f},             // 182
    {"Pajala", 67.213f, 23.368f},                // 183
    {"Partille", 57.739f, 12.106f},              // 184
    {"Perstorp", 56.137f, 13.396f},              // 185
    {"Piteå", 65.317f, 21.480f},                 // 186
    {"Ritsem", 67.725f, 17.470f},                // 187
    {"Robertsfors", 64.192f, 20.848f},           // 188
    {"Ronneby", 56.210f, 15.276f},               // 189
    {"Rättvik", 60.886f, 15.117f},               // 190
    {"Sala", 59.921f, 16.606f},                  // 191
    {"Salem", 59.200f, 17.760f},                 // 192
    {"Sandviken", 60.617f, 16.775f},             // 193
    {"Sigtuna", 59.617f, 17.724f},               // 194
    {"Simrishamn", 55.557f, 14.350f},            // 195
    {"Sjöbo", 55.631f, 13.706f},                 // 196
    {"Skara", 58.386f, 13.438f},                 // 197
    {"Skellefteå", 64.750f, 20.950f},            // 198
    {"Skinnskatteberg", 59.829f, 15.692f},       // 199
    {"Skurup", 55.478f, 13.500f},                // 200
    {"Skutskär", 60.627f, 17.413f},              // 201
    {"Skövde", 58.391f, 13.845f},                // 202
    {"Smedjebacken", 60.140f, 15.412f},          // 203
    {"Sollefteå", 63.167f, 17.268f},             // 204
    {"Sollentuna", 59.428f, 17.951f},            // 205
    {"Solna", 59.360f, 18.001f},                 // 206
    {"Sorsele", 65.535f, 17.534f},               // 207
    {"Sotenäs", 58.362f, 11.260f},               // 208
    {"Staffanstorp", 55.642f, 13.206f},          // 209
    {"Stenungsund", 58.071f, 11.818f},           // 210
    {"Stockholm", 59.283f, 18.040f},             // 211
    {"Stockholm-Bromma", 59.354f, 17.951f},      // 212
    {"Storfors", 59.533f, 14.270f},              // 213
    {"Storlien", 63.317f, 12.100f},              // 214
    {"Storuman", 65.097f, 17.110f},              // 215
    {"Strängnäs", 59.377f, 17.031f},             // 216
    {"Strömstad", 58.936f, 11.171f},             // 217
    {"Strömsund", 63.853f, 15.555f},             // 218
    {"Sundbyberg", 59.361f, 17.972f},            // 219
    {"Sundsvall", 62.388f, 17.311f},             // 220
    {"Sunne", 59.837f, 13.143f},                 // 221
    {"Surahammar", 59.709f, 16.221f},            // 222
    {"Svalöv", 55.913f, 13.108f},                // 223
    {"Svedala", 55.508f, 13.235f},               // 224
    {"Sveg", 62.034f, 14.366f},                  // 225
    {"Svenljunga", 57.496f, 13.109f},            // 226
    {"Svenstavik", 62.767f, 14.434f},            // 227
    {"Såtenäs", 58.434f, 12.710f},               // 228
    {"Säffle", 59.133f, 12.930f},                // 229
    {"Sälen-Högfjällshotell", 61.160f, 12.980f}, // 230
    {"Särna", 61.695f, 13.134f},                 // 231
    {"Säter", 60.347f, 15.750f},                 // 232
    {"Sävsjö", 57.403f, 14.662f},                // 233
    {"Söderhamn", 61.304f, 17.062f},             // 234
    {"Söderköping", 58.480f, 16.323f},           // 235
    {"Södertälje", 59.196f, 17.626f},            // 236
    {"Sölvesborg", 56.052f, 14.576f},            // 237
    {"Tanum", 58.724f, 11.325f},                 // 238
    {"Tibro", 58.420f, 14.159f},                 // 239
    {"Tidaholm", 58.181f, 13.960f},              // 240
    {"Tierp", 60.345f, 17.516f},                 // 241
    {"Timrå", 62.486f, 17.326f},                 // 242
    {"Tingsryd", 56.526f, 14.979f},              // 243
    {"Tjörn", 58.017f, 11.550f},                 // 244
    {"Tomelilla", 55.543f, 13.953f},             // 245
    {"Torsby", 60.137f, 13.000f},                // 246
    {"Torsås", 56.410f, 16.000f},                // 247
    {"Tranemo", 57.484f, 13.354f},               // 248
    {"Tranås", 58.037f, 14.978f},                // 249
    {"Trelleborg", 55.375f, 13.157f},            // 250
    {"Trollhättan", 58.283f, 12.289f},           // 251
    {"Trosa", 58.896f, 17.550f},                 // 252
    {"Tyresö", 59.244f, 18.229f},                // 253
    {"Täby", 59.444f, 18.069f},                  // 254
    {"Tännäs", 62.450f, 12.667f},                // 255
    {"Tärnsjö", 60.152f, 16.930f},               // 256
    {"Töreboda", 58.706f, 14.126f},              // 257
    {"Uddevalla", 58.349f, 11.938f},             // 258
    {"Ullared", 57.133f, 12.717f},               // 259
    {"Ulricehamn", 57.792f, 13.414f},            // 260
    {"Umeå", 63.826f, 20.261f},                  // 261
    {"Upplands-Bro", 59.515f, 17.645f},          // 262
    {"Upplands-Väsby", 59.518f, 17.911f},        // 263
    {"Uppsala", 59.858f, 17.639f},               // 264
    {"Vadstena", 58.449f, 14.890f},              // 265
    {"Vaggeryd", 57.498f, 14.148f},              // 266
    {"Valdermarsvik", 58.204f, 16.603f},         // 267
    {"Vallentuna", 59.534f, 18.078f},            // 268
    {"Vansbro", 60.511f, 14.223f},               // 269
    {"Vara", 58.330f,
     12.955f}, // 270 true position 58.262 N 12.955 E; moved north so that it is served from Karlstad
    {"Varberg", 57.106f, 12.251f},      // 271
    {"Vetlanda", 57.428f, 15.078f},     // 272
    {"Vilhelmina", 64.624f, 16.656f},   // 273
    {"Vimmerby", 57.666f, 15.856f},     // 274
    {"Vindeln", 64.202f, 19.718f},      // 275
    {"Vingåker", 59.044f, 15.871f},     // 276
    {"Visby", 57.634f, 18.294f},        // 277
    {"Vårgårda", 58.035f, 12.807f},     // 278
    {"Vänersborg", 58.381f, 12.324f},   // 279
    {"Vännäs", 63.908f, 19.753f},       // 280
    {"Värmdö", 59.327f, 18.387f},       // 281
    {"Värnamo", 57.186f, 14.040f},      // 282
    {"Västervik", 57.758f, 16.637f},    // 283
    {"Västerås", 59.611f, 16.545f},     // 284
    {"Växjö", 56.883f, 14.787f},        // 285
    {"Ydre", 57.824f, 15.277f},         // 286
    {"Ystad", 55.430f, 13.820f},        // 287
    {"Åmål", 59.051f, 12.704f},         // 288
    {"Ånge", 62.525f, 15.659f},         // 289
    {"Åre", 63.399f, 13.081f},          // 290
    {"Årjäng", 59.391f, 12.135f},       // 291
    {"Åseda", 57.168f, 15.339f},        // 292
    {"Åstorp", 56.135f, 12.945f},       // 293
    {"Åtvidaberg", 58.202f, 15.998f},   // 294
    {"Älmhult", 56.551f, 14.138f},      // 295
    {"Älvdalen", 61.227f, 14.040f},     // 296
    {"Älvsbyn", 65.676f, 21.003f},      // 297
    {"Ängelholm", 56.243f, 12.862f},    // 298
    {"Öckerö", 57.710f, 11.650f},       // 299
    {"Ödeshög", 58.229f, 14.653f},      // 300
    {"Örebro", 59.275f, 15.213f},       // 301
    {"Örkelljunga", 56.283f, 13.278f},  // 302
    {"Örnsköldsvik", 63.291f, 18.716f}, // 303
    {"Östersund", 63.180f, 14.629f},    // 304
    {"Österåker", 59.467f, 18.317f},    // 305
    {"Österåker", 59.404f, 18.338f},    // 306
    {"Östhammar", 60.259f, 18.373f},    // 307
    {"Östmark", 60.282f, 12.760f},      // 308
    {"Överkalix", 66.327f, 22.843f},    // 309
    {"Övertorneå", 66.383f, 23.667f},   // 310
};

struct CountyRow {
    const char *county;
    std::int16_t zone;
    std::initializer_list<int> sites;
};

// County and climate zone of each site; the zone follows the county.
const CountyRow kCounties[] = {
    {"Jämtlands län", 1, {25, 53, 60, 70, 74, 214, 218, 225, 227, 255, 290, 304}},
    {"Norrbottens län", 1, {1, 8, 9, 16, 61, 73, 96, 100, 102, 111, 123, 142, 183, 186, 187, 297, 309, 310}},
    {"Västerbottens län", 1, {14, 32, 51, 77, 144, 149, 167, 170, 188, 198, 207, 215, 261, 273, 275, 280}},
    {"Dalarnas län", 2, {12,  20,  31,  34,  45,  54,  75,  130, 139, 141,
                         148, 154, 178, 190, 203, 230, 231, 232, 269, 296}},
    {"Gävleborgs län", 2, {18, 62, 81, 84, 166, 176, 193, 201, 234}},
    {"Värmlands län", 2, {10, 28, 46, 50, 58, 66, 71, 107, 109, 118, 158, 213, 221, 229, 246, 291, 308}},
    {"Västernorrlands län", 2, {89, 97, 116, 204, 220, 242, 289, 303}},
    {"Gotlands län", 3, {78, 277}},
    {"Jönköpings län", 3, {6, 35, 55, 57, 65, 99, 156, 175, 233, 249, 266, 272, 282}},
    {"Kronobergs län", 3, {5, 132, 138, 151, 243, 285, 292, 295}},
    {"Stockholms län", 3, {2,   22,  29,  72,  83,  98,  133, 159, 163, 169, 172, 174, 192, 194,
                           205, 206, 211, 212, 219, 236, 253, 254, 262, 263, 268, 281, 305, 306}},
    {"Södermanlands län", 3, {38, 49, 56, 108, 173, 182, 216, 252, 276}},
    {"Uppsala län", 3, {37, 47, 87, 114, 241, 256, 264, 307}},
    {"Västmanlands län", 3, {7, 41, 68, 121, 125, 165, 191, 199, 222, 284}},
    {"Västra Götalands län", 3, {3,   4,   13,  17,  21,  33,  40,  43,  52,  59,  63,  64,  79,
                                 80,  82,  90,  103, 110, 122, 131, 134, 135, 145, 150, 152, 157,
                                 160, 179, 184, 197, 202, 208, 210, 217, 226, 228, 238, 239, 240,
                                 244, 248, 251, 257, 258, 260, 270, 278, 279, 288, 299}},
    {"Örebro län", 3, {11, 30, 67, 88, 105, 115, 119, 128, 129, 136, 164, 301}},
    {"Östergötlands län", 3, {48, 112, 137, 146, 153, 155, 168, 235, 265, 267, 286, 294, 300}},
    {"Blekinge län", 4, {104, 106, 177, 189, 237}},
    {"Hallands län", 4, {42, 69, 86, 120, 259, 271}},
    {"Kalmar län", 4, {19, 36, 85, 93, 101, 161, 162, 171, 181, 247, 274, 283}},
    {"Skåne län", 4, {15,  23,  24,  26,  27,  39,  44,  76,  91,  92,  94,  95,  113, 117, 124, 126, 127,
                      140, 143, 147, 180, 185, 195, 196, 200, 209, 223, 224, 245, 250, 287, 293, 298, 302}},
};

struct ReferenceRow {
    int site;
    const char *qelName;
    const char *svebyName;
};

// The eleven reference sites in catalogue order: their monthly climate file and their hourly file.
const ReferenceRow kReferences[] = {
    {38, "57404 Eskilstuna.clm", "Eskilstuna 81-10 SvebySMHI.csv"},
    {63, "57405 Göteborg.clm", "Göteborg 81-10 SvebySMHI.csv"},
    {96, "57403 Jokkmokk.clm", "Jokkmokk 81-10 SvebySMHI.csv"},
    {107, "57402 karlstad.clm", "Karlstad 81-10 SvebySMHI.csv"},
    {147, "57401 Malmo.clm", "Malmö 81-10 SvebySMHI.csv"},
    {154, "57406 Mora.clm", "Mora 81-10 SvebySMHI.csv"},
    {211, "57407 Stockholm.clm", "Stockholm 81-10 SvebySMHI.csv"},
    {220, "57408 Sundsvall.clm", "Sundsvall 81-10 SvebySMHI.csv"},
    {261, "57409 Umeå.clm", "Umeå 81-10 SvebySMHI.csv"},
    {285, "57410 Växjö.clm", "Växjö 81-10 SvebySMHI.csv"},
    {304, "57411 Östersund.clm", "Östersund 81-10 SvebySMHI.csv"},
};

} // namespace

SVEBY16_DataClass::SVEBY16_DataClass(const std::string &dataRoot) {
    FilePlace = plat::joinPath(dataRoot, "Climate/Sveby16") + "/";
    NrOfSite = 0;
    for (int i = 0; i < 310; ++i) {
        const int nr = i + 1;
        std::string county;
        std::int16_t zone = 0;
        for (const CountyRow &row : kCounties)
            for (int s : row.sites)
                if (s == nr) {
                    county = row.county;
                    zone = row.zone;
                }
        const ReferenceRow *ref = nullptr;
        for (const ReferenceRow &r : kReferences)
            if (r.site == nr)
                ref = &r;
        SetData(1, kSites[i].name, kSites[i].latitude, kSites[i].longitude, county, zone, ref ? 1 : 0,
                ref ? ref->svebyName : "unset", ref ? ref->qelName : "unset");
    }
    findFiles();
    for (int i = 1; i <= NrOfSite; ++i) {
        int k = NearestReference(i);
        site(i).QEL_Name = site(-k).QEL_Name;
        site(i).SVEBY_Name = site(-k).SVEBY_Name;
        site(i).QEL_NR = site(-k).QEL_NR;
    }
}

void SVEBY16_DataClass::findFiles() {
    NrOfRef = 0;
    // One listing serves every site's search; its order is the order a folder search returns.
    std::vector<std::string> csv = climfiles::findFiles(FilePlace, "*.csv");
    for (int i = 1; i <= NrOfSite; ++i) {
        std::string n = RemoveSwedSign(site(i).SiteName);
        std::string pattern = n + "*.csv";
        std::vector<const std::string *> matches;
        for (const std::string &name : csv)
            if (plat::wildcardMatch(pattern, name))
                matches.push_back(&name);
        std::string file = matches.empty() ? std::string() : *matches[0];
        // A reference's own search can meet its reference file first; one skip is made.
        if (file.find("81-10") != std::string::npos)
            file = matches.size() > 1 ? *matches[1] : std::string();
        site(i).Filename = file;
        if (file.empty())
            missing_.push_back(n);
        if (site(i).Ref == 1) {
            ++NrOfRef;
            Site &copy = site(-NrOfRef);
            copy.SiteName = site(i).SiteName;
            copy.Latitude = site(i).Latitude;
            copy.Longitud = site(i).Longitud;
            copy.QEL_Name = site(i).QEL_Name;
            copy.SVEBY_Name = site(i).SVEBY_Name;
            copy.QEL_NR = site(i).QEL_NR;
        }
    }
}

const SVEBY16_DataClass::Site &SVEBY16_DataClass::site(int nr) const {
    if (nr < MinIndex || nr > MaxIndex)
        throw vb::SubscriptOutOfRange();
    return sites_[static_cast<size_t>(nr - MinIndex)];
}

SVEBY16_DataClass::Site &SVEBY16_DataClass::site(int nr) {
    if (nr < MinIndex || nr > MaxIndex)
        throw vb::SubscriptOutOfRange();
    return sites_[static_cast<size_t>(nr - MinIndex)];
}

std::string SVEBY16_DataClass::SiteName(int nr) const {
    return site(nr).SiteName;
}
std::string SVEBY16_DataClass::Filename(int nr) const {
    return site(nr).Filename;
}
float SVEBY16_DataClass::RadCorrection(int RT) const {
    if (RT < 1 || RT > 2)
        throw vb::SubscriptOutOfRange();
    return radCorrection_[RT - 1];
}
std::string SVEBY16_DataClass::Lan(int nr) const {
    return site(nr).Lan;
}
float SVEBY16_DataClass::BBR(int nr) const {
    return site(nr).BBR;
}
float SVEBY16_DataClass::Latitude(int nr) const {
    return site(nr).Latitude;
}
float SVEBY16_DataClass::Longitud(int nr) const {
    return site(nr).Longitud;
}
std::string SVEBY16_DataClass::QEL_Name(int nr) const {
    return site(nr).QEL_Name;
}
std::int32_t SVEBY16_DataClass::QEL_NR(int nr) const {
    return site(nr).QEL_NR;
}
std::string SVEBY16_DataClass::SVEBY_Name(int nr) const {
    return site(nr).SVEBY_Name;
}

float SVEBY16_DataClass::GetDistance(int SelSiteIndex, int SelRefSite) const {
    if (SelSiteIndex == 0)
        return 1e25f;
    const Site &a = site(SelSiteIndex);
    const Site &b = site(-SelRefSite);
    float dLat = std::fabs(a.Latitude - b.Latitude);
    float dLon = std::fabs(a.Longitud - b.Longitud);
    return dLat + dLon;
}

float SVEBY16_DataClass::GetDistanceFromLatAndLong(float Latitude, float Longitude, int SelSiteIndex) const {
    const Site &a = site(SelSiteIndex);
    float dLat = std::fabs(a.Latitude - Latitude);
    float dLon = std::fabs(a.Longitud - Longitude);
    return dLat + dLon;
}

void SVEBY16_DataClass::SetData(std::int16_t NrOfFile, const std::string &Name, float Latitud, float Longitud,
                                const std::string &Lan, std::int16_t BBR, std::int16_t Ref,
                                const std::string &RefName_SVEBY, const std::string &RefName_QEL,
                                ClimateHost *host) {
    if (NrOfFile < 1)
        return;
    if (NrOfSite + 1 > MaxIndex)
        throw vb::SubscriptOutOfRange();
    ++NrOfSite;
    Site &s = site(NrOfSite);
    s.SiteName = Name;
    s.Latitude = Latitud;
    s.Longitud = Longitud;
    s.Lan = Lan;
    s.BBR = BBR;
    if (Ref == 1) {
        s.Ref = 1;
        s.QEL_Name = RefName_QEL;
        s.SVEBY_Name = RefName_SVEBY;
        std::string first = RefName_QEL.substr(0, RefName_QEL.find(' '));
        s.QEL_NR = vb::CLng(climtext::leadingNumber(first));
        if (s.QEL_NR == 0 && host)
            host->message(" Not correct filenr for file " + RefName_QEL);
    }
}

std::string SVEBY16_DataClass::RemoveSwedSign(const std::string &Name) {
    using climtext::replaceAll;
    std::string s = Name;
    for (auto [from, to] : {std::pair{"Å", "A"}, {"Ä", "A"}, {"Ö", "O"}, {"å", "a"}, {"ä", "a"}, {"ö", "o"}})
        s = replaceAll(s, from, to);
    s = replaceAll(s, " ", "");
    size_t open = s.find('(');
    if (open != std::string::npos && open >= 1) {
        s = replaceAll(s, ")", "");
        std::vector<std::string> parts = climtext::splitAll(s, '(');
        s = parts[0] + "_" + parts[1];
    }
    return s;
}

std::int16_t SVEBY16_DataClass::SelSiteFromLatAndLong(float Latitude, float Longitude) const {
    const int count = NrOfSite;
    std::int16_t best = 1;
    float d = GetDistanceFromLatAndLong(Latitude, Longitude, 1);
    for (int k = 2; k <= count; ++k) {
        float dk = GetDistanceFromLatAndLong(Latitude, Longitude, k);
        if (dk < d) {
            best = static_cast<std::int16_t>(k);
            d = dk;
        }
    }
    return best;
}

int SVEBY16_DataClass::NearestReference(int i) const {
    int best = 1;
    float d = GetDistance(i, 1);
    for (int k = 2; k <= NrOfRef; ++k) {
        float dk = GetDistance(i, k);
        if (dk < d) {
            best = k;
            d = dk;
        }
    }
    return best;
}

void SVEBY16_DataClass::CalcCorr(int Index, ClimateHost &host, ClimateTables &tables,
                                 DayPartTemperatures &target) {
    SVEBY16_ClimateClass A(host);
    A.SetTempDuration_FromFile(climfiles::join(FilePlace, Filename(Index)), tables, target);
    SVEBY16_ClimateClass B(host);
    B.ReadHourFile(climfiles::join(FilePlace, SVEBY_Name(Index)), ",", target);
    for (int k = 1; k <= 2; ++k)
        radCorrection_[k - 1] = B.STRL(k) > 0 ? A.STRL(k) / B.STRL(k) : 1.0f;
}

} // namespace qel
