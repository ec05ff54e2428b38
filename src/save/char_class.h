#pragma once

#include <string>

namespace save {

// One row of the older save's `Characters` table.
class CharClass {
public:
    CharClass() = default;
    CharClass(std::string name, int cant, int cantStorage)
        : name(std::move(name)), cant(cant), cantStorage(cantStorage) {}

    const std::string& Name() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    // Count owned.
    int Cant() const { return cant; }
    void setCant(int value) { cant = value; }
    // Largest count.
    int CantStorage() const { return cantStorage; }
    void setCantStorage(int value) { cantStorage = value; }

    // Kept for the scenes that call them; they do nothing.
    void Start() {}
    void Update() {}

    std::string name;
    int cant = 0;
    int cantStorage = 0;
};

}  // namespace save
