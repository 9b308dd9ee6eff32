-- Spacing rules of the firm: 50 to 300 mm. The practical length exceeds the
-- theoretical one by the bends at the walls (a few percent, more at small
-- spacings). The calculation chooses 100-300 mm in the occupied zone and
-- 50-150 mm in the perimeter zone (EN 1264-4 laying practice); the designer
-- may fix any of them. "passominimo" marks the smallest spacing. The
-- nominal labels are in millimetres, as the pages and the report caption them.
INSERT INTO AQVYteopra (Ditta, Pas, Teo, Pra, Pasnom, res_prg, res_manuale, marg_prg, marg_manuale, passominimo, aumento_emissione) VALUES
  ('LMV',  50, 1.00, 1.06, '50',  0, -1, -1, -1, 1, 1),
  ('LMV', 100, 1.00, 1.05, '100', -1, -1, -1, -1, 0, 1),
  ('LMV', 150, 1.00, 1.04, '150', -1, -1, -1, -1, 0, 1),
  ('LMV', 200, 1.00, 1.03, '200', -1, -1,  0, -1, 0, 1),
  ('LMV', 250, 1.00, 1.03, '250', -1, -1,  0, -1, 0, 1),
  ('LMV', 300, 1.00, 1.02, '300', -1, -1,  0, -1, 0, 1);

-- Manifold types: brass manifold bodies of the makers' data sheets, keyed by
-- the largest pipe they take. Coefficients in unit system 1 (flow m3/h,
-- pressure drop in bar x 100): body drop (Q/kv)^2 with kv 2.5 (1") or 4.0
-- (1 1/4"); lockshield 0.25 Q^2 (kv 2.0).
INSERT INTO AQVYDATI_colle (c1, tdmax, um, dpc1, dpc2, dpc3, dpd1, dpd2, dpd3, Nome, TipoTaratura, Warning, oldColle) VALUES
  ('C100',  17, 1, 1, 2.5, 0, 0.25, 2.0, 2, 'Collettore 1" con detentori',       0, NULL, 0),
  ('C100F', 17, 1, 1, 2.5, 0, 0.25, 2.0, 2, 'Collettore 1" con flussimetri',     1, 'Regolare i flussimetri sulle portate indicate.', 0),
  ('C125',  20, 1, 1, 4.0, 0, 0.25, 2.0, 2, 'Collettore 1 1/4" con detentori',   0, 'Per tubi fino a 20 mm.', 0);

-- Valve positions of the lockshields: kv per turn from the makers' curves,
-- rising to the fully open valve; "Portata" the flow (l/h) at 10 kPa.
INSERT INTO AQVYDATIVALV (c1, Nposiz, Posiz, kv3, Portata) VALUES
  ('C100', 1, '1',      0.15,  47),
  ('C100', 2, '2',      0.30,  95),
  ('C100', 3, '3',      0.50, 158),
  ('C100', 4, '4',      0.75, 237),
  ('C100', 5, '5',      1.00, 316),
  ('C100', 6, '6',      1.30, 411),
  ('C100', 7, 'Aperto', 1.70, 538),
  ('C100F', 1, 'Min',    0.20,  63),
  ('C100F', 2, '1/4',    0.45, 142),
  ('C100F', 3, '1/2',    0.80, 253),
  ('C100F', 4, '3/4',    1.20, 379),
  ('C100F', 5, '1',      1.60, 506),
  ('C100F', 6, 'Aperto', 2.00, 632),
  ('C125', 1, '1',      0.20,  63),
  ('C125', 2, '2',      0.40, 126),
  ('C125', 3, '3',      0.65, 206),
  ('C125', 4, '4',      0.95, 300),
  ('C125', 5, '5',      1.30, 411),
  ('C125', 6, '6',      1.75, 553),
  ('C125', 7, '7',      2.20, 696),
  ('C125', 8, 'Aperto', 2.80, 885);
