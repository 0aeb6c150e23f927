#pragma once
// Orders keys but never calls two keys equal, so that a sorted container keeps several entries
// with one key. Found by bisection with the stored key first, an equal stored key compares as
// greater: a new entry goes before the entries that already have its key. Looking an entry up
// by its key therefore never finds it; entries are removed by position.
namespace airport {

template <class T>
class DuplicateKeyComparer {
public:
    int Compare(const T& x, const T& y) const {
        if (x < y) return -1;
        if (y < x) return 1;
        return 1;
    }
};

}  // namespace airport
