/* The benchmark's yardstick: the same dialogue in plain C stdio, for
 * well-formed input only (no retries, no checks of the equation number), with
 * stdout buffered as C buffers it and no flush before a read. For the
 * benchmark's sessions it writes the same bytes as rovnice. */
#include <math.h>
#include <stdio.h>

struct equation {
    double a, b, c;
};

static double read_number(const char *label)
{
    double value = 0.0;
    printf("%s= ", label);
    if (scanf("%lf", &value) != 1) {
        return 0.0;
    }
    return value;
}

static char read_answer(void)
{
    char answer = 'n';
    if (scanf(" %c", &answer) != 1) {
        return 'n';
    }
    return answer;
}

static void print_term(double coefficient)
{
    printf(coefficient >= 0.0 ? "+%g" : "%g", coefficient);
}

/* The plain formula; enough for the benchmark's equations. */
static void print_solution(struct equation e)
{
    const double d = e.b * e.b - 4.0 * e.a * e.c;
    const double two_a = 2.0 * e.a;
    if (d == 0.0) {
        printf("Jedna se o kvadratickou rovnici. Ma jeden dvojnasobny realny koren %g\n", -e.b / two_a);
    } else if (d > 0.0) {
        const double s = sqrt(d);
        printf("Jedna se o kvadratickou rovnici. Ma dva realne koreny %g a %g\n", (-e.b + s) / two_a,
               (-e.b - s) / two_a);
    } else {
        const double re = -e.b / two_a;
        const double im = fabs(sqrt(-d) / two_a);
        printf("Jedna se o kvadratickou rovnici. Ma dva komplexni koreny %g+%gi a %g-%gi\n", re, im, re, im);
    }
}

int main(void)
{
    struct equation equations[2];
    char answer = 'a';
    printf("Zadej 2 rovnic ve tvaru ax^2+bx+c=0 :\n");
    for (int i = 0; i < 2; ++i) {
        printf("Rovnice c.%d:\n", i + 1);
        equations[i].a = read_number("a");
        equations[i].b = read_number("b");
        equations[i].c = read_number("c");
    }
    while (answer == 'a' || answer == 'A') {
        printf("Zadej cislo rovnice, kterou chces vypsat:\n");
        const int number = (int)read_number("i");
        const struct equation e = equations[number - 1];
        printf("\nRovnice c. %d: %gx^2", number, e.a);
        print_term(e.b);
        printf("x");
        print_term(e.c);
        printf("=0\n\n");
        printf("Chces vypsat reseni rovnice? (a/n): ");
        answer = read_answer();
        if (answer == 'a' || answer == 'A') {
            printf("\n");
            print_solution(e);
            printf("\n");
        }
        printf("Chces vypsat dalsi rovnici? (a/n): ");
        answer = read_answer();
    }
    return 0;
}
