-- Panels: typical data sheets of EPS floor-heating panels (EPS 150/200,
-- conductivity 0.034-0.035 W/mK, studs about 20 mm high taking a quarter of
-- the layer). Pitch 50 mm on every panel.
INSERT INTO AQVYArtpann (cod_calcolo, "desc", Pas, Resistenza, Lambda, HBugna, MassettoSottoTubo, Percentuale, doppioAttacco, id, oldPanel, c1) VALUES
  ('PB30',  'Pannello bugnato EPS 30 mm',                      50, 0.75, 0.035, 20, 0, 0.25,  0, 'True', 0, 'Bugnato'),
  ('PB50',  'Pannello bugnato EPS 50 mm',                      50, 1.25, 0.035, 20, 0, 0.25,  0, 'True', 0, 'Bugnato'),
  ('PL30',  'Pannello liscio EPS 30 mm con film',              50, 0.80, 0.034,  0, 0, 0,     0, 'True', 0, 'Liscio'),
  ('PB40D', 'Pannello bugnato EPS 40 mm per doppio attacco',   50, 1.00, 0.035, 22, 0, 0.25, -1, 'True', 0, 'Bugnato');

-- Pipes: data sheets of PE-Xa pipes with oxygen barrier (EN ISO 15875,
-- conductivity 0.35 W/mK, roughness 0.007 mm) and of PE-RT/Al/PE multilayer
-- pipe (conductivity about 0.43 W/mK).
INSERT INTO AQVYArttubi (cod_calcolo, "desc", diame, spess, rugosita, Conduttivita, arvalv1, arvalv2, id, oldTubo) VALUES
  ('PEX16', 'Tubo PE-Xa 16x2 con barriera EVOH',    16, 2, 0.007, 0.35, 0, 0, 'True', 0),
  ('PEX17', 'Tubo PE-Xa 17x2 con barriera EVOH',    17, 2, 0.007, 0.35, 0, 0, 'True', 0),
  ('PEX20', 'Tubo PE-Xa 20x2 con barriera EVOH',    20, 2, 0.007, 0.35, 0, 0, 'True', 0),
  ('MS16',  'Tubo multistrato PE-RT/Al/PE 16x2',    16, 2, 0.007, 0.43, 0, 0, 'True', 0);

-- Systems: panel + pipe + screed as sold. Cement screed 45 mm above the pipe
-- (conductivity 1.2 W/mK), anhydrite self-levelling screed 35 mm (1.8 W/mK),
-- the usual thicknesses of EN 13813 screeds over heating pipes.
INSERT INTO AQVYSistema (CodPav, Descr, SpessMassetto, Codtubo, Codpann, LambdaE, codditta, oldSistema) VALUES
  ('B30P16C', 'Bugnato 30 mm, PE-Xa 16x2, massetto cementizio',        45, 'PEX16', 'PB30',  1.2, 'LMV', 0),
  ('B30P17C', 'Bugnato 30 mm, PE-Xa 17x2, massetto cementizio',        45, 'PEX17', 'PB30',  1.2, 'LMV', 0),
  ('B50P16C', 'Bugnato 50 mm, PE-Xa 16x2, massetto cementizio',        45, 'PEX16', 'PB50',  1.2, 'LMV', 0),
  ('B50P20C', 'Bugnato 50 mm, PE-Xa 20x2, massetto cementizio',        45, 'PEX20', 'PB50',  1.2, 'LMV', 0),
  ('B30P16A', 'Bugnato 30 mm, PE-Xa 16x2, massetto anidrite',          35, 'PEX16', 'PB30',  1.8, 'LMV', 0),
  ('B50M16A', 'Bugnato 50 mm, multistrato 16x2, anidrite',    35, 'MS16',  'PB50',  1.8, 'LMV', 0),
  ('L30P16C', 'Liscio 30 mm, PE-Xa 16x2, massetto cementizio', 45, 'PEX16', 'PL30',  1.2, 'LMV', 0),
  ('D40P16C', 'Doppio attacco 40 mm, PE-Xa 16x2, cementizio',  45, 'PEX16', 'PB40D', 1.2, 'LMV', 0);

-- Roll sizes per pipe: the coil lengths of the pipe makers' price lists.
INSERT INTO AQVYarttubi_rotoli (cod_calcolo, rotolo, Descrizione, Utilizza) VALUES
  ('PEX16', 120, 'Rotolo 120 m', -1),
  ('PEX16', 240, 'Rotolo 240 m', -1),
  ('PEX16', 600, 'Rotolo 600 m', -1),
  ('PEX17', 120, 'Rotolo 120 m', -1),
  ('PEX17', 240, 'Rotolo 240 m', -1),
  ('PEX17', 600, 'Rotolo 600 m', -1),
  ('PEX20', 120, 'Rotolo 120 m', -1),
  ('PEX20', 500, 'Rotolo 500 m', -1),
  ('MS16',  100, 'Rotolo 100 m', -1),
  ('MS16',  200, 'Rotolo 200 m', -1),
  ('MS16',  500, 'Rotolo 500 m', -1);
