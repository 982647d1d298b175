#!/usr/bin/env python3
"""A class's item analysis computed with NumPy and SciPy, to check Quizmo's.

Reads a class written by tst_itemanalysis (tab-separated: a first line of
each question's kind, then one line a pupil: each question's answer and
mark in turn; every question is worth one mark) and prints the figures as
JSON. Written from the textbook definitions, apart from Quizmo's code:

- facility: the mean mark, in %; SD: the sample's (n - 1);
- discrimination: Pearson's r of the question's marks with the rest of the
  test (each pupil's total less the question's mark), in %;
- each answer's point-biserial: scipy.stats.pointbiserialr of "gave this
  answer" (1 or 0) with the rest of the test;
- Cronbach's alpha with sample variances, alpha with each question left out;
- KR-20 with the share right p, q = 1 - p, and the totals' variance over n;
- the standard error of measurement: the SD of the pupils' percentages
  times sqrt(1 - KR-20);
- the upper and lower 27 % groups: round(0.27 n) pupils each, by total,
  the places at the group's edge shared equally among pupils tied there.
"""
import csv
import json
import sys

import numpy as np
from scipy import stats


def nan_to_none(value):
    value = float(value)
    return None if np.isnan(value) else value


def alpha(marks):
    k = marks.shape[1]
    item_variances = marks.var(axis=0, ddof=1).sum()
    total_variance = marks.sum(axis=1).var(ddof=1)
    return k / (k - 1) * (1 - item_variances / total_variance)


def group_weights(totals, upper):
    n = len(totals)
    places = max(1.0, float(np.round(0.27 * n)))
    weights = np.zeros(n)
    values = sorted(set(totals.tolist()), reverse=upper)
    for value in values:
        if places <= 0:
            break
        tied = np.flatnonzero(totals == value)
        share = min(1.0, places / len(tied))
        weights[tied] = share
        places -= share * len(tied)
    return weights


def main(path):
    with open(path, newline="", encoding="utf-8") as file:
        rows = list(csv.reader(file, delimiter="\t"))
    kinds = rows[0]
    answers = np.array([row[0::2] for row in rows[1:]], dtype=object)
    marks = np.array([[float(m) for m in row[1::2]] for row in rows[1:]])
    n, k = marks.shape
    totals = marks.sum(axis=1)
    percentages = 100 * totals / k

    kr20_p = marks.mean(axis=0)
    kr20 = k / (k - 1) * (1 - (kr20_p * (1 - kr20_p)).sum() / totals.var(ddof=0))
    sd = percentages.std(ddof=1)
    result = {
        "test": {
            "mean": float(percentages.mean()),
            "median": float(np.median(percentages)),
            "sd": float(sd),
            "alpha": float(alpha(marks)),
            "kr20": float(kr20),
            "sem": float(sd * np.sqrt(1 - kr20)),
        },
        "questions": [],
    }
    upper = group_weights(totals, True)
    lower = group_weights(totals, False)
    for q in range(k):
        mark = marks[:, q]
        rest = totals - mark
        figures = {
            "kind": kinds[q],
            "facility": float(100 * mark.mean()),
            "sd": float(mark.std(ddof=1)),
            "discrimination": nan_to_none(100 * stats.pearsonr(mark, rest)[0]),
            "upper": float(100 * (upper * mark).sum() / upper.sum()),
            "lower": float(100 * (lower * mark).sum() / lower.sum()),
            "alpha_without": float(alpha(np.delete(marks, q, axis=1))),
            "answers": {},
        }
        # Each answer given; a direct question's right answers as one.
        given = answers[:, q].copy()
        if kinds[q] == "direct":
            given[(mark == 1)] = "<right>"
        for answer in sorted(set(given.tolist())):
            gave = (given == answer).astype(float)
            chose = gave == 1
            pb = None
            if 0 < gave.sum() < n:
                pb = nan_to_none(stats.pointbiserialr(gave, rest)[0])
            figures["answers"][answer] = {
                "count": int(gave.sum()),
                "share": float(100 * gave.mean()),
                "mean": float(percentages[chose].mean()),
                "pb": pb,
            }
        result["questions"].append(figures)
    json.dump(result, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
