"""Runs a script's cases as the subtests of one unittest test, so that each
is reported by its name: a case returns the problems it found (a list, empty
when it passed), or None, or raises unittest.SkipTest, where it cannot run
here. Each case's problems are printed in full where it fails."""
import unittest


def run(named_cases, skipped_because="a tool it needs is not installed"):
    """Runs NAMED_CASES, pairs of a name and a function of no arguments: 0
    where every case passed or was skipped, else 1."""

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
