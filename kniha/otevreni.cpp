/*
 * Turns the named opening files into lines of book moves. Each tab-separated row gives a name from
 * its first two columns and SAN words from the rest. ctilinie replays those words on a fresh game
 * from the start, matching each against legalnitahy through najdisan and playing it by its book
 * code, so a line holds only moves the game allows. ctiotevreni gathers a directory's files in
 * name order, joins their lines and collects warnings in the caller's vector.
 */
#include "kniha/otevreni.h"

#include "kniha/san.h"
#include "model/sachovnice.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// A move number ("12." or "12...") before a move or standing alone.
std::string beztcisla(const std::string& slovo) {
    // Strips a leading number and its dots: "12.e4" gives "e4", "12..." gives an empty word that
    // the caller skips, and "e4" or a bare "12" comes back unchanged.
    std::size_t i = 0;
    while (i < slovo.size() && slovo[i] >= '0' && slovo[i] <= '9') {
        ++i;
    }
    if (i == 0 || i == slovo.size() || slovo[i] != '.') {
        return slovo;
    }
    while (i < slovo.size() && slovo[i] == '.') {
        ++i;
    }
    return slovo.substr(i);
}

} // namespace

std::vector<Linie> ctilinie(std::istream& vstup, const std::string& soubor,
                            std::vector<std::string>& varovani) {
    std::vector<Linie> linie;
    int cislo = 0;
    for (std::string radek; std::getline(vstup, radek);) {
        ++cislo;
        if (!radek.empty() && radek.back() == '\r') {
            radek.pop_back();
        }
        const auto tab1 = radek.find('\t');
        const auto tab2 = tab1 == std::string::npos ? tab1 : radek.find('\t', tab1 + 1);
        // Rows with fewer than two tabs are skipped without a warning. A header row beginning with
        // eco is skipped too, but only on the file's first row.
        if (tab2 == std::string::npos || (cislo == 1 && radek.rfind("eco\t", 0) == 0)) {
            continue;
        }
        Linie l;
        l.nazev = radek.substr(0, tab1) + " " + radek.substr(tab1 + 1, tab2 - tab1 - 1) + " (" +
                  soubor + ":" + std::to_string(cislo) + ")";
        Sachovnice hra(nullptr, {});
        std::istringstream slova(radek.substr(tab2 + 1));
        for (std::string slovo; slova >> slovo;) {
            const std::string zapis = beztcisla(slovo);
            if (zapis.empty()) {
                continue;
            }
            const auto tahy = legalnitahy(hra);
            const LegalniTah* tah = najdisan(hra, tahy, zapis);
            // The first unknown move ends the line and keeps the moves before it; mimochodem only
            // picks which reason is given.
            if (tah == nullptr) {
                const std::string proc = mimochodem(hra, zapis)
                                             ? "en passant, which the game does not know"
                                             : "no legal move of the game";
                varovani.push_back(l.nazev + " ends before its move " +
                                   std::to_string(l.tahy.size() + 1) + ", " + zapis + ": " + proc);
                break;
            }
            l.tahy.push_back(tah->zapis);
            hra.zahrajknihovni(hra.kodtahu(tah->zapis));
        }
        if (!l.tahy.empty()) {
            linie.push_back(std::move(l));
        }
    }
    return linie;
}

std::vector<Linie> ctiotevreni(const std::string& adresar, std::vector<std::string>& varovani) {
    std::vector<std::filesystem::path> soubory;
    std::error_code chyba;
    // The error_code form makes a missing directory yield no entries instead of throwing, so it
    // ends in the no-named-openings error below.
    for (const auto& polozka : std::filesystem::directory_iterator(adresar, chyba)) {
        if (polozka.path().extension() == ".tsv") {
            soubory.push_back(polozka.path());
        }
    }
    if (soubory.empty()) {
        throw std::runtime_error("no named openings (*.tsv) in " + adresar);
    }
    // directory_iterator has no fixed order; sorting makes the lines come in the same order on
    // each run.
    std::sort(soubory.begin(), soubory.end());
    std::vector<Linie> linie;
    for (const auto& cesta : soubory) {
        std::ifstream soubor(cesta);
        if (!soubor) {
            throw std::runtime_error("cannot read " + cesta.string());
        }
        for (Linie& l : ctilinie(soubor, cesta.filename().string(), varovani)) {
            linie.push_back(std::move(l));
        }
    }
    return linie;
}
