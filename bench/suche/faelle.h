// The searches both search benchmarks time: the examples and modes that matter for speed.
#pragma once

struct Fall {
    const char* beispiel;
    const char* modus; // euler, hamilton or pfad
};

inline const Fall Faelle[] = {
    {"Vollständiger Graph K7", "euler"},    {"Kuboktaeder-Graph", "euler"},
    {"Vollständiger Graph K9", "hamilton"}, {"Vollständiger Graph K9", "pfad"},
    {"Königsweg auf 4x4-Brett", "pfad"},    {"Springerzug auf 5x5-Brett", "hamilton"},
};
