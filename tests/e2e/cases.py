"""Runs a script's cases as the subtests of one unittest test, so that each
is reported by its name: a case returns the problems it found (a list, empty
when it passed), or None, or raises unittest.SkipTest, where it cannot run
here. Each case's problems are printed in full where it fails.

Where the environment sets ROVNICE_LIST_CASES, the script lists its cases'
names instead, one a line; where it sets ROVNICE_CASE to one of them, it runs
that case alone and exits with SKIPPED where it could not run, as CTest's
SKIP_RETURN_CODE takes it, so that each case is a test of its own."""
import os
import unittest

SKIPPED = 77


def run(named_cases, skipped_because="a tool it needs is not installed"):
    """Runs NAMED_CASES, pairs of a name and a function of no arguments: 0
    where every case passed or was skipped, else 1 (or SKIPPED, for a case
    run alone that was skipped)."""
    if os.environ.get("ROVNICE_LIST_CASES"):
        print("\n".join(name for name, _ in named_cases))
        return 0
    chosen = os.environ.get("ROVNICE_CASE")
    if chosen:
        return run_alone(dict(named_cases), chosen, skipped_because)

    class Cases(unittest.TestCase):
        maxDiff = None

        def test_every_case(self):
            for name, case in named_cases:
                with self.subTest(name):
                    problems = case()
                    print(f"{name}: {'skipped' if problems is None else 'failed' if problems else 'passed'}",
                          flush=True)
                    if problems is None:
                        self.skipTest(skipped_because)
                    self.assertFalse(problems, "\n".join(problems))

    suite = unittest.defaultTestLoader.loadTestsFromTestCase(Cases)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


def run_alone(cases, name, skipped_because):
    """Runs the case NAME of CASES: 0 where it passed, 1 where it failed or
    there is none of that name, SKIPPED where it could not run."""
    if name not in cases:
        print(f"no case {name!r}; the cases are {', '.join(cases)}")
        return 1
    try:
        problems = cases[name]()
    except unittest.SkipTest as skipped:
        problems, skipped_because = None, str(skipped)
    if problems is None:
        print(f"{name}: skipped, {skipped_because}")
        return SKIPPED
    if problems:
        print(f"{name}: failed")
        print("\n".join(problems))
        return 1
    print(f"{name}: passed")
    return 0
