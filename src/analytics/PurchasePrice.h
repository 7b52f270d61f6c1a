#pragma once

namespace pairwell {

// A catalogue price travels as a single-precision number; the services get the price the
// player saw, not its nearest float (4.99f is 4.98999977...).
class PurchasePrice {
public:
    // The shortest decimal that reads back as the float, as a double: 4.99f -> 4.99.
    static double Exact(float price);
    // Whole cents of that decimal: 4.99f -> 499.
    static int Cents(float price);
};

} // namespace pairwell
