#pragma once

#include "engine/engine.hpp"

namespace Game {

/// A designer's list as an asset. A derived class describes `m_Details` as its field.
template <class T>
class BaseListScriptable : public engine::Asset {
public:
    /// Throws for an index out of range.
    T& Item(int index) { return m_Details.at(index); }
    int Count() const { return engine::Count(m_Details); }
    void Add(T element) { m_Details.push_back(std::move(element)); }
    void Clear() { m_Details.clear(); }

    std::vector<T> m_Details;
};

}  // namespace Game
