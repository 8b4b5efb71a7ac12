#pragma once
// A data list of a file's nodes (vertex ids, shades, normals, indices, entries, distances,
// names): a std::vector whose every element read, by position or through an iterator, is a step
// of the walk meter (WalkMeter). A walk that reads the list in a loop of its own therefore meets
// the meter's deadline whether or not the getter it calls says so: a new getter over the list
// keeps the rule without knowing it. Unarmed (loading, saving) a step only counts.
//
// data() and Items() hand out the elements unmetered and count them all as read: for a reader
// that fills the list or a writer that copies it whole.
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "Util/WalkMeter.h"

namespace Velmo::Util
{
template <class T>
class WalkList
{
    template <bool Const>
    class Step
    {
    public:
        typedef std::random_access_iterator_tag iterator_category;
        typedef T value_type;
        typedef std::ptrdiff_t difference_type;
        typedef std::conditional_t<Const, const T*, T*> pointer;
        typedef std::conditional_t<Const, const T&, T&> reference;

        Step() = default;
        explicit Step(pointer at) : m_at(at) {}
        // A mutable position is a read-only one too.
        operator Step<true>() const { return Step<true>(m_at); }

        reference operator*() const
        {
            WalkMeter::Tick();
            return *m_at;
        }
        pointer operator->() const
        {
            WalkMeter::Tick();
            return m_at;
        }
        reference operator[](difference_type n) const { return *(*this + n); }
        Step& operator++()
        {
            ++m_at;
            return *this;
        }
        Step operator++(int) { return Step(m_at++); }
        Step& operator--()
        {
            --m_at;
            return *this;
        }
        Step operator--(int) { return Step(m_at--); }
        Step& operator+=(difference_type n)
        {
            m_at += n;
            return *this;
        }
        Step& operator-=(difference_type n)
        {
            m_at -= n;
            return *this;
        }
        friend Step operator+(Step s, difference_type n) { return s += n; }
        friend Step operator+(difference_type n, Step s) { return s += n; }
        friend Step operator-(Step s, difference_type n) { return s -= n; }
        friend difference_type operator-(const Step& a, const Step& b) { return a.m_at - b.m_at; }
        friend bool operator==(const Step& a, const Step& b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const Step& a, const Step& b) { return a.m_at <=> b.m_at; }

    private:
        pointer m_at = nullptr;
    };

public:
    typedef T value_type;
    typedef std::size_t size_type;
    typedef Step<false> iterator;
    typedef Step<true> const_iterator;

    WalkList() = default;
    explicit WalkList(std::size_t count) : m_items(count) {}
    WalkList(std::size_t count, const T& value) : m_items(count, value) {}
    WalkList(std::initializer_list<T> items) : m_items(items) {}
    WalkList(std::vector<T> items) : m_items(std::move(items)) {}
    template <class Input>
    WalkList(Input first, Input last) : m_items(first, last)
    {
    }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    const T& operator[](std::size_t i) const
    {
        WalkMeter::Tick();
        return m_items[i];
    }
    T& operator[](std::size_t i)
    {
        WalkMeter::Tick();
        return m_items[i];
    }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[m_items.size() - 1]; }
    T& back() { return (*this)[m_items.size() - 1]; }

    const_iterator begin() const { return const_iterator(m_items.data()); }
    const_iterator end() const { return const_iterator(m_items.data() + m_items.size()); }
    iterator begin() { return iterator(m_items.data()); }
    iterator end() { return iterator(m_items.data() + m_items.size()); }

    const T* data() const
    {
        WalkMeter::Tick(std::int64_t(m_items.size()));
        return m_items.data();
    }
    T* data()
    {
        WalkMeter::Tick(std::int64_t(m_items.size()));
        return m_items.data();
    }

    // The elements as a vector, all counted as read: for a reader that fills the list, a writer
    // that copies it whole.
    const std::vector<T>& Items() const
    {
        WalkMeter::Tick(std::int64_t(m_items.size()));
        return m_items;
    }
    std::vector<T>& Items()
    {
        WalkMeter::Tick(std::int64_t(m_items.size()));
        return m_items;
    }

    void reserve(std::size_t count) { m_items.reserve(count); }
    void resize(std::size_t count) { m_items.resize(count); }
    void resize(std::size_t count, const T& value) { m_items.resize(count, value); }
    void clear() { m_items.clear(); }
    void push_back(const T& item) { m_items.push_back(item); }
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        return m_items.emplace_back(std::forward<Args>(args)...);
    }
    void pop_back() { m_items.pop_back(); }
    template <class Input>
    void assign(Input first, Input last)
    {
        m_items.assign(first, last);
    }
    void assign(std::size_t count, const T& value) { m_items.assign(count, value); }
    iterator erase(const_iterator first, const_iterator last)
    {
        const auto at = m_items.erase(m_items.begin() + (first - begin()), m_items.begin() + (last - begin()));
        return iterator(m_items.data() + (at - m_items.begin()));
    }
    iterator erase(const_iterator at) { return erase(at, at + 1); }
    template <class Input>
    iterator insert(const_iterator at, Input first, Input last)
    {
        const auto made = m_items.insert(m_items.begin() + (at - begin()), first, last);
        return iterator(m_items.data() + (made - m_items.begin()));
    }
    iterator insert(const_iterator at, const T& item)
    {
        const auto made = m_items.insert(m_items.begin() + (at - begin()), item);
        return iterator(m_items.data() + (made - m_items.begin()));
    }
    void swap(WalkList& other) noexcept { m_items.swap(other.m_items); }

    friend bool operator==(const WalkList& a, const WalkList& b) { return a.m_items == b.m_items; }

private:
    std::vector<T> m_items;
};
} // namespace Velmo::Util
